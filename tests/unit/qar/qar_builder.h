// A small writer of QAR archives for the reader's tests: packages, records and entries as
// the format lays them out, with knobs for the malformed archives a packer never writes.
#ifndef QAR_BUILDER_H
#define QAR_BUILDER_H

#include <stdint.h>
#include <string.h>
#include <zlib.h>

#include <string>
#include <vector>

namespace qartest {

inline std::string BE32(uint32_t v) {
  std::string s(4, 0);
  s[0] = (char)(v >> 24);
  s[1] = (char)(v >> 16);
  s[2] = (char)(v >> 8);
  s[3] = (char)v;
  return s;
}

inline std::string BE16(uint32_t v) {
  std::string s(2, 0);
  s[0] = (char)(v >> 8);
  s[1] = (char)v;
  return s;
}

inline std::string VarInt(uint32_t v) {
  std::string s;
  do {
    uint8_t b = v & 0x7F;
    v >>= 7;
    if (v != 0) b |= 0x80;
    s += (char)b;
  } while (v != 0);
  return s;
}

// Raw deflate (no wrapper), as the archive stores it.
inline std::string Deflate(const std::string& data) {
  z_stream s;
  memset(&s, 0, sizeof s);
  deflateInit2(&s, 9, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY);
  std::string out(deflateBound(&s, data.size()) + 16, 0);
  s.next_in = (Bytef*)data.data();
  s.avail_in = (uInt)data.size();
  s.next_out = (Bytef*)&out[0];
  s.avail_out = (uInt)out.size();
  deflate(&s, Z_FINISH);
  out.resize(s.total_out);
  deflateEnd(&s);
  return out;
}

// The "constpool" entry: version 1 carries the integer table first.
inline std::string ConstPool(int version, const std::vector<uint32_t>& integers,
                             const std::vector<std::string>& strings) {
  std::string out;
  if (version == 1) {
    out += BE16((uint32_t)integers.size());
    for (uint32_t v : integers) out += BE32(v);
  }
  out += BE16((uint32_t)strings.size() + 1);
  for (const std::string& s : strings) out += s + std::string(1, '\0');
  return out;
}

struct Entry {
  std::string name;
  bool isClass;
  std::string data;
  int method;               // 0 stored, 1 deflated, anything else written as is (data then stored)
  std::string raw;          // when set: the entry's bytes exactly, header included
  int64_t offset = -1;      // when set: the offset its record announces
};

struct Package {
  std::string name;
  std::vector<Entry> entries;
};

struct Builder {
  int version = 1;
  std::vector<Package> packages;
  bool closingBytes = true;     // a 0 byte after every group, the last included
  int extraGroupEnds = 0;       // further 0 bytes after the last group
  int packageCountDelta = 0;    // added to the announced package count
  int recordCountDelta = 0;     // added to the announced record count
  int tocSizeDelta = 0;         // added to the announced TOC size
  std::string tocTail;          // bytes appended to the TOC text

  Package& Add(const std::string& package) {
    for (Package& p : packages) {
      if (p.name == package) return p;
    }
    packages.push_back(Package{package, {}});
    return packages.back();
  }
  Builder& Class(const std::string& package, const std::string& name, const std::string& data,
                 int method = 0) {
    Add(package).entries.push_back(Entry{name, true, data, method, "", -1});
    return *this;
  }
  Builder& Resource(const std::string& package, const std::string& name, const std::string& data,
                    int method = 0) {
    Add(package).entries.push_back(Entry{name, false, data, method, "", -1});
    return *this;
  }

  Builder& Raw(const std::string& package, const std::string& name, const std::string& raw,
                int64_t offset = -1) {
    Entry e{name, false, "", 0, raw, offset};
    Add(package).entries.push_back(e);
    return *this;
  }

  static std::string EntryBytes(const Entry& e) {
    if (!e.raw.empty()) return e.raw;
    uint8_t flags = (uint8_t)((e.isClass ? 0x80 : 0) | (e.method & 0x7F));
    if (e.method == 1) {
      std::string packed = Deflate(e.data);
      return std::string(1, (char)flags) + VarInt((uint32_t)packed.size()) +
             VarInt((uint32_t)e.data.size()) + packed;
    }
    return std::string(1, (char)flags) + VarInt((uint32_t)e.data.size()) + e.data;
  }

  // The inflated TOC text and the body it points into.
  std::string Toc(std::string* body) const {
    std::string toc = BE16((uint32_t)((int)packages.size() + packageCountDelta));
    for (const Package& p : packages) toc += p.name + std::string(1, '\0');
    std::string records;
    uint32_t count = 0;
    for (size_t i = 0; i < packages.size(); i++) {
      for (const Entry& e : packages[i].entries) {
        uint32_t offset = e.offset >= 0 ? (uint32_t)e.offset : (uint32_t)body->size();
        records += e.name + std::string(1, '\0') + VarInt(offset);
        *body += EntryBytes(e);
        count++;
      }
      if (closingBytes || i + 1 < packages.size()) records += std::string(1, '\0');
    }
    records += std::string((size_t)extraGroupEnds, '\0');
    return toc + BE16((uint32_t)((int)count + recordCountDelta)) + records + tocTail;
  }

  std::string Build() const {
    std::string body(12, '\0');
    std::string toc = Toc(&body);
    uint32_t tocOffset = (uint32_t)body.size();
    body += Deflate(toc);
    std::string header = BE32(version == 0 ? 0x4F5AC0DA : 0x4F5AC0DB) + BE32(tocOffset) +
                         BE32((uint32_t)((int)toc.size() + tocSizeDelta));
    body.replace(0, 12, header);
    return body;
  }
};

}  // namespace qartest

#endif
