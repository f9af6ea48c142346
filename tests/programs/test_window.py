"""The real game in a real window."""
import subprocess
import tempfile
import time
import unittest

from desktop import PEMBLE, Desktop, Playtest, bare_environment, middle, wait_for

AGE = "30"
#: Five hours behind universal time, where no consent notice is due.
TIME_ZONE = "EST5"


class Window(unittest.TestCase):
    def test_draws_and_closes_cleanly(self):
        with Desktop() as desktop:
            desktop.start()
            wait_for(lambda: len(desktop.colours()) > 20, "a picture")
            self.assertEqual(desktop.close_window(), 0)

    def test_a_new_install_passes_the_age_gate_and_places_a_piece(self):
        plan = first_moves()
        with Desktop() as desktop:
            desktop.environment["TZ"] = TIME_ZONE
            desktop.start()
            self.assertTrue(plan["keys"], "a new install is asked its age")
            wait_for(lambda: len(desktop.colours()) > 20, "a picture")
            opened = lambda: records(desktop.stored("save.json"))
            for _ in range(8):  # a slow start may bring the gate later than it came above
                time.sleep(plan["gate_seconds"])
                for key in plan["keys"]:
                    desktop.tap(key)
                    time.sleep(0.3)
                if within(6, opened):
                    break
            wait_for(opened, "the first level to open")
            time.sleep(3)  # the room grows and the pouch fills
            desktop.drag_through(plan["drag"])
            placed = wait_for(lambda: records(desktop.stored("save.json"))[0]["placedID"], "the piece in its place", 20)
            self.assertEqual(len(placed), 1)
            self.assertEqual(desktop.stored("prefs.json")["PlayerAge"], int(AGE))
            self.assertEqual(desktop.close_window(), 0)

    def test_without_a_display_says_so_in_one_line(self):
        with tempfile.TemporaryDirectory() as home:
            run = subprocess.run([PEMBLE], env=bare_environment(home), capture_output=True, text=True, timeout=30)
        self.assertGreater(run.returncode, 0)
        self.assertEqual(len(run.stderr.splitlines()), 1, run.stderr)


def within(seconds, look):
    """Whether look() comes true in that time."""
    deadline = time.monotonic() + seconds
    while not look():
        if time.monotonic() > deadline:
            return False
        time.sleep(0.2)
    return True


def records(save):
    """The level records of the first book in a stored save."""
    books = save.get("save", {}).get("bookData", [])
    return books[0]["levelData"] if books and books[0]["levelData"] else []


def first_moves():
    """Where a new player taps and drags on a phone's screen, found by the game without a window: the age gate's
    keys (none when it does not ask), and a drag of the pouch's first piece onto its place."""
    with tempfile.TemporaryDirectory() as data, Playtest(data, "--utc-offset", "-5") as game:
        seconds = 0
        while seconds < 10 and not game.middle("okButton"):
            game.do("wait", 0.5)
            seconds += 0.5
        keys = [game.middle("backButton")] * 2 + [game.middle(f"digit{digit}") for digit in AGE] + [game.middle("okButton")]
        plan = {"keys": keys if all(keys) else [], "gate_seconds": seconds + 1}
        for key in plan["keys"]:
            game.do("tap", *key)
        game.do("wait", 8)
        listing = game.objects(lambda seen: "StoryFurnitureListing" in seen["components"] and "rect" in seen)[0]
        slot = game.objects(lambda seen: seen.get("id") == listing["id"] and "StoryFurnitureWorld" in seen["components"])[0]
        start, goal = middle(listing["rect"]), middle(slot["rect"])
        lifted = [start[0], start[1] + 150]
        game.do("down", 0, *start)
        game.do("move", 0, *lifted)
        game.do("move", 0, *goal)
        game.do("wait", 1)
        hand = game.middle("decorateHand")
        game.do("up", 0)
        finger = [goal[0] - (hand[0] - goal[0]), goal[1] - (hand[1] - goal[1])]
        plan["drag"] = [start, lifted, finger]
        return plan


if __name__ == "__main__":
    unittest.main()
