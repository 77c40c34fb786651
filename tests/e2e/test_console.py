"""The console on a pseudo-terminal: a password is read with echo off (its line end still
echoed), input typed before the prompt is dropped, and the terminal's attributes end as they
began; without a terminal there is no console."""
import os
import pty
import select
import subprocess
import termios
import time
import unittest

import vmrun

ARCHIVE = os.path.join(os.path.abspath(vmrun.BIN), "e2e_fixtures", "console.qar")
LIMIT = 300  # seconds for the whole run under the emulator


def read_available(fd, seconds):
    """What the terminal shows within seconds; b"" once the program has gone."""
    ready, _, _ = select.select([fd], [], [], seconds)
    if not ready:
        return None
    try:
        return os.read(fd, 4096)
    except OSError:
        return b""


class ConsoleOnTerminal(unittest.TestCase):
    def test_password_is_read_without_echo_and_the_terminal_is_restored(self):
        command = vmrun.EMULATOR + [os.path.join(os.path.abspath(vmrun.BIN), "quirn"), "-cp", ARCHIVE,
                                    "ReadPassword"]
        environment = dict(os.environ, QUIRNNOGDB="1")
        pid, fd = pty.fork()
        if pid == 0:
            os.execvpe(command[0], command, environment)
        try:
            before = termios.tcgetattr(fd)
            os.write(fd, b"early\n")  # typed long before the prompt: dropped by the echo switch
            deadline = time.monotonic() + LIMIT
            shown = b""
            while b"Password: " not in shown:
                chunk = read_available(fd, deadline - time.monotonic())
                self.assertTrue(chunk, "no prompt: %r" % shown)
                shown += chunk
            # Type only once echo is off, as a user answering the prompt would.
            while termios.tcgetattr(fd)[3] & termios.ECHO:
                self.assertLess(time.monotonic(), deadline, "echo stayed on")
                time.sleep(0.05)
            os.write(fd, b"s3cret\n")
            after_prompt = b""
            while True:
                chunk = read_available(fd, deadline - time.monotonic())
                self.assertIsNotNone(chunk, "no end: %r" % after_prompt)
                if not chunk:
                    break
                after_prompt += chunk
            _, status = os.waitpid(pid, 0)
            pid = 0
            self.assertEqual(0, status)
            # Only the line end is echoed; the program got the password and not the early line.
            self.assertEqual(b"\r\ngot 6 chars: s3cret\r\n", after_prompt.split(b"Password: ")[-1])
            self.assertEqual(before, termios.tcgetattr(fd))
        finally:
            if pid:
                os.kill(pid, 9)
                os.waitpid(pid, 0)
            os.close(fd)

    def test_no_console_without_a_terminal(self):
        result = vmrun.quirn("-cp", ARCHIVE, "ReadPassword", stdin=subprocess.DEVNULL)
        self.assertEqual("no console\n", result.stdout, result)
        self.assertEqual(0, result.status, result)


if __name__ == "__main__":
    vmrun.main()
