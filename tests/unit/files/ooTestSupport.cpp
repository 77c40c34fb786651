// Helpers of the file-layer tests.
#include "tests/unit/files/ooTestSupport.h"

#include "options/ooOptions.h"

#include <fcntl.h>
#include <ftw.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

// TempDir makes a uniquely named directory and deletes the tree when it goes out of scope; an
// empty fPath means that creation failed and there is nothing to delete. The file functions report
// no errors of their own: an unreadable file reads as empty text.
TempDir::TempDir() {
  const char* base = getenv("TMPDIR");
  std::string pattern = std::string(base != 0 && *base != 0 ? base : "/tmp") + "/quirn-files-XXXXXX";
  // mkdtemp overwrites the X characters in place, so it needs a writable copy.
  char* buffer = strdup(pattern.c_str());
  if (mkdtemp(buffer) != 0) {
    // The jail tests compare canonical paths, so the directory is held in canonical form.
    char* canonical = realpath(buffer, 0);
    fPath = canonical;
    free(canonical);
  }
  free(buffer);
}

static int RemoveEntry(const char* path, const struct stat*, int, struct FTW*) { return remove(path); }

TempDir::~TempDir() {
  // FTW_DEPTH visits contents before their directory, which remove could not delete while it is
  // filled. FTW_PHYS keeps the walk from following links out of the tree.
  if (!fPath.empty()) nftw(fPath.c_str(), RemoveEntry, 16, FTW_DEPTH | FTW_PHYS);
}

std::string ReadFileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteFileText(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
}

bool FileExists(const std::string& path) {
  struct stat info;
  // lstat also counts a link whose target is missing, whereas FileMode follows links.
  return lstat(path.c_str(), &info) == 0;
}

int FileMode(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0 ? (int)(info.st_mode & 07777) : -1;
}

bool IsDescriptorOpen(int fd) { return fcntl(fd, F_GETFD) != -1; }
