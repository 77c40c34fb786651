"""The start-up scan loads ".bsp" plug-ins only from a private Libraries directory."""
import os
import shutil
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(__file__))
import vmrun  # noqa: E402

PLUGIN = os.path.join(os.path.abspath(vmrun.BIN), "testplugin.bsp")
RAN = "plugin ran for NORQ-Embedded-i686-pc-linux-gnu3-keytool-version-4.4.022-build0003-1e53e8f with 2 arguments\n"


class PluginScan(unittest.TestCase):
    def home_with_plugin(self, directory, dir_mode, file_mode):
        libraries = os.path.join(directory, "Libraries")
        os.mkdir(libraries)
        target = os.path.join(libraries, "test.bsp")
        shutil.copy(PLUGIN, target)
        os.chmod(target, file_mode)
        os.chmod(libraries, dir_mode)
        return directory

    def test_private_plugin_runs(self):
        with tempfile.TemporaryDirectory() as home:
            self.home_with_plugin(home, 0o755, 0o644)
            result = vmrun.quirn("Main", env={"QUIRNHOME": home})
            self.assertTrue(result.stdout.startswith(RAN), result)

    def test_writable_directory_or_file_is_skipped(self):
        for dir_mode, file_mode in ((0o775, 0o644), (0o757, 0o644), (0o755, 0o664), (0o755, 0o646)):
            with self.subTest(dir_mode=oct(dir_mode), file_mode=oct(file_mode)):
                with tempfile.TemporaryDirectory() as home:
                    self.home_with_plugin(home, dir_mode, file_mode)
                    result = vmrun.quirn("Main", env={"QUIRNHOME": home})
                    self.assertNotIn("plugin ran", result.stdout)
                    self.assertIn("Exception loading class Main.", result.stdout)

    def test_no_home_no_scan(self):
        with tempfile.TemporaryDirectory() as cwd:
            self.home_with_plugin(cwd, 0o755, 0o644)
            result = vmrun.quirn("Main", cwd=cwd)
            self.assertNotIn("plugin ran", result.stdout)

    def test_broken_plugin_reported(self):
        with tempfile.TemporaryDirectory() as home:
            libraries = os.path.join(home, "Libraries")
            os.mkdir(libraries)
            with open(os.path.join(libraries, "bad.bsp"), "w") as f:
                f.write("not a library")
            os.chmod(os.path.join(libraries, "bad.bsp"), 0o644)
            result = vmrun.quirn("Main", env={"QUIRNHOME": home})
            self.assertIn("Error opening BSP file %s/bad.bsp : " % libraries, result.stdout)


if __name__ == "__main__":
    vmrun.main()
