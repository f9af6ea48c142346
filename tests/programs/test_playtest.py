"""The playtest program as a script sees it."""
import json
import os
import struct
import subprocess
import tempfile
import unittest
from pathlib import Path

PLAYTEST = Path(os.environ["PEMBLE_BUILD"]) / "playtest"


def play(*commands, options=()):
    with tempfile.TemporaryDirectory() as data:
        run = subprocess.run([PLAYTEST, "--data", data, *options], input="\n".join(commands) + "\n",
                             capture_output=True, text=True, check=True)
    return [json.loads(line) for line in run.stdout.splitlines()]


class PlaytestProgram(unittest.TestCase):
    def test_answers_every_line_and_draws_a_shot(self):
        with tempfile.TemporaryDirectory() as folder:
            shot = Path(folder) / "a shot.png"
            answers = play("wait 0.5", "dance", f"shot {shot}", "quit", "log", options=["--size", "270x480"])
            self.assertEqual([answer["ok"] for answer in answers], [True, False, True, True, True])
            self.assertEqual([answer.get("quit") for answer in answers], [None, None, None, True, True])
            self.assertEqual(struct.unpack(">II", shot.read_bytes()[16:24]), (270, 480))

    def test_the_same_seed_and_commands_give_the_same_run(self):
        commands = ["wait 10", "tap 540 960", "wait 2", "screen", "services"]
        self.assertEqual(play(*commands), play(*commands))


if __name__ == "__main__":
    unittest.main()
