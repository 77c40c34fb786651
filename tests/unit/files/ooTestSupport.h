// Helpers of the file-layer tests: a private temporary directory and small file utilities.
#ifndef OO_TEST_SUPPORT_H
#define OO_TEST_SUPPORT_H

#include <string>

// A fresh directory under the system's temporary directory, removed with its contents.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  const std::string& Path() const { return fPath; }
  std::string operator/(const std::string& name) const { return fPath + "/" + name; }

 private:
  std::string fPath;
};

std::string ReadFileText(const std::string& path);
void WriteFileText(const std::string& path, const std::string& text);
bool FileExists(const std::string& path);
// Permission bits of a file, -1 when it does not exist.
int FileMode(const std::string& path);
// True while the descriptor is open in this process.
bool IsDescriptorOpen(int fd);

#endif
