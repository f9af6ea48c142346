"""The real game in a real window."""
import subprocess
import tempfile
import unittest

from desktop import PEMBLE, Desktop, bare_environment, wait_for


class Window(unittest.TestCase):
    def test_draws_and_closes_cleanly(self):
        with Desktop() as desktop:
            desktop.start()
            wait_for(lambda: len(desktop.colours()) > 20, "a picture")
            self.assertEqual(desktop.close_window(), 0)

    def test_without_a_display_says_so_in_one_line(self):
        with tempfile.TemporaryDirectory() as home:
            run = subprocess.run([PEMBLE], env=bare_environment(home), capture_output=True, text=True, timeout=30)
        self.assertGreater(run.returncode, 0)
        self.assertEqual(len(run.stderr.splitlines()), 1, run.stderr)


if __name__ == "__main__":
    unittest.main()
