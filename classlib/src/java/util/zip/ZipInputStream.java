/*
 * Reads the entries of a ZIP stream one after another from their local headers: stored and
 * deflated data, sizes and CRC-32 from the header or, with flag bit 3, from the data descriptor
 * after the data (8-byte sizes after a ZIP64 extra field); each entry's size and CRC-32 are checked at its end. Bytes read from the
 * stream but not used by one entry stay in the buffer for the next header.
 */
package java.util.zip;

import java.io.EOFException;
import java.io.IOException;
import java.io.InputStream;

public class ZipInputStream extends InflaterInputStream implements ZipConstants {
    private ZipEntry entry;
    private boolean descriptor;
    private boolean zip64;  // the entry has a ZIP64 extra field: its descriptor's sizes take 8 bytes
    private boolean entryEOF;
    private long remaining;
    private final CRC32 crc = new CRC32();
    private boolean closed;
    /** Bytes of the stream not yet used: raw[rawPos, rawPos + rawLen); while an entry inflates,
     * that range is the inflater's input. */
    private final byte[] raw = new byte[512];
    private int rawPos;
    private int rawLen;

    public ZipInputStream(InputStream in) {
        super(in, new Inflater(true), 512);
    }

    private void ensureOpen() throws IOException {
        if (closed) {
            throw new IOException("Stream closed");
        }
    }

    // At least one unused byte in raw, or false at the end of the stream.
    private boolean fillRaw() throws IOException {
        if (rawLen > 0) {
            return true;
        }
        int n = in.read(raw, 0, raw.length);
        if (n <= 0) {
            return false;
        }
        rawPos = 0;
        rawLen = n;
        return true;
    }

    // Reads n bytes; false when the stream ends before the first, EOFException after it.
    private boolean readRaw(byte[] b, int off, int n) throws IOException {
        boolean first = true;
        while (n > 0) {
            if (!fillRaw()) {
                if (first) {
                    return false;
                }
                throw new EOFException("Unexpected end of ZLIB input stream");
            }
            first = false;
            int k = n < rawLen ? n : rawLen;
            System.arraycopy(raw, rawPos, b, off, k);
            rawPos += k;
            rawLen -= k;
            off += k;
            n -= k;
        }
        return true;
    }

    private static int u16(byte[] b, int off) {
        return (b[off] & 0xFF) | ((b[off + 1] & 0xFF) << 8);
    }

    private static long u32(byte[] b, int off) {
        return (u16(b, off) | ((long) u16(b, off + 2) << 16)) & 0xFFFFFFFFL;
    }

    private static long u64(byte[] b, int off) {
        return u32(b, off) | (u32(b, off + 4) << 32);
    }

    public ZipEntry getNextEntry() throws IOException {
        ensureOpen();
        if (entry != null) {
            closeEntry();
        }
        byte[] header = new byte[LOCHDR];
        if (!readRaw(header, 0, 4) || u32(header, 0) != LOCSIG) {
            return null;  // the end, or the central directory
        }
        if (!readRaw(header, 4, LOCHDR - 4)) {
            throw new EOFException("Unexpected end of ZLIB input stream");
        }
        int flags = u16(header, LOCFLG);
        int method = u16(header, LOCHOW);
        byte[] nameBytes = new byte[u16(header, LOCNAM)];
        if (nameBytes.length > 0 && !readRaw(nameBytes, 0, nameBytes.length)) {
            throw new EOFException("Unexpected end of ZLIB input stream");
        }
        ZipEntry next = createZipEntry(norq.util.UTF.nativeDecodeString(nameBytes, 0, nameBytes.length));
        next.time = ZipEntry.dosToJavaTime(u32(header, LOCTIM));
        next.flag = flags;
        next.method = method;
        descriptor = (flags & 8) != 0;
        if (!descriptor) {
            next.crc = u32(header, LOCCRC);
            next.csize = u32(header, LOCSIZ);
            next.size = u32(header, LOCLEN);
        }
        int extraLength = u16(header, LOCEXT);
        if (extraLength > 0) {
            byte[] extra = new byte[extraLength];
            if (!readRaw(extra, 0, extraLength)) {
                throw new EOFException("Unexpected end of ZLIB input stream");
            }
            next.extra = extra;
        }
        int z = next.extra == null ? -1 : ZipFile.zip64Extra(next.extra);
        zip64 = z >= 0;
        if (zip64 && !descriptor && (next.size == 0xFFFFFFFFL || next.csize == 0xFFFFFFFFL)) {
            // A local header's ZIP64 extra field holds both sizes.
            if (u16(next.extra, z - 2) < 16 || u64(next.extra, z) < 0 || u64(next.extra, z + 8) < 0) {
                throw new ZipException("invalid LOC header (bad ZIP64 extra field)");
            }
            next.size = u64(next.extra, z);
            next.csize = u64(next.extra, z + 8);
        }
        if (method == ZipEntry.STORED) {
            if (descriptor) {
                throw new ZipException("only DEFLATED entries can have EXT descriptor");
            }
            remaining = next.size;
        } else if (method == ZipEntry.DEFLATED) {
            inf.reset();
        } else {
            throw new ZipException("invalid compression method");
        }
        crc.reset();
        entryEOF = false;
        entry = next;
        return next;
    }

    protected ZipEntry createZipEntry(String name) {
        return new ZipEntry(name);
    }

    public void closeEntry() throws IOException {
        ensureOpen();
        byte[] scratch = new byte[512];
        while (read(scratch, 0, scratch.length) != -1) {
        }
        entry = null;
    }

    public int available() throws IOException {
        ensureOpen();
        return entry == null || entryEOF ? 0 : 1;
    }

    public int read(byte[] b, int off, int len) throws IOException {
        ensureOpen();
        if (off < 0 || len < 0 || off > b.length - len) {
            throw new IndexOutOfBoundsException();
        }
        if (len == 0) {
            return 0;
        }
        if (entry == null || entryEOF) {
            return -1;
        }
        if (entry.method == ZipEntry.STORED) {
            if (remaining == 0) {
                finishEntry(entry.size, entry.size);
                return -1;
            }
            if (!fillRaw()) {
                throw new EOFException("Unexpected end of ZLIB input stream");
            }
            int n = (int) (len < remaining ? len : remaining);
            n = n < rawLen ? n : rawLen;
            System.arraycopy(raw, rawPos, b, off, n);
            rawPos += n;
            rawLen -= n;
            remaining -= n;
            crc.update(b, off, n);
            return n;
        }
        try {
            for (;;) {
                if (rawLen > 0 && inf.needsInput()) {
                    inf.setInput(raw, rawPos, rawLen);
                }
                int n = inf.inflate(b, off, len);
                int unused = inf.getRemaining();
                rawPos += rawLen - unused;
                rawLen = unused;
                if (n > 0) {
                    crc.update(b, off, n);
                    return n;
                }
                if (inf.finished()) {
                    finishEntry(inf.getBytesRead(), inf.getBytesWritten());
                    return -1;
                }
                if (inf.needsDictionary()) {
                    throw new ZipException("invalid entry: needs a dictionary");
                }
                if (inf.needsInput() && !fillRaw()) {
                    throw new EOFException("Unexpected end of ZLIB input stream");
                }
            }
        } catch (DataFormatException e) {
            String message = e.getMessage();
            throw new ZipException(message != null ? message : "invalid entry compressed data");
        }
    }

    // The entry's end: the descriptor's values, then the checks of sizes and CRC-32.
    private void finishEntry(long compressed, long size) throws IOException {
        entryEOF = true;
        if (descriptor) {
            int sizes = zip64 ? 8 : 4;
            byte[] d = new byte[8 + 2 * sizes];
            if (!readRaw(d, 0, 4)) {
                throw new EOFException("Unexpected end of ZLIB input stream");
            }
            int base = u32(d, 0) == EXTSIG ? 4 : 0;  // the signature is optional
            if (!readRaw(d, 4, base + 2 * sizes)) {
                throw new EOFException("Unexpected end of ZLIB input stream");
            }
            entry.crc = u32(d, base);
            entry.csize = zip64 ? u64(d, base + 4) : u32(d, base + 4);
            entry.size = zip64 ? u64(d, base + 12) : u32(d, base + 8);
        }
        if (entry.size != size) {
            throw new ZipException("invalid entry size (expected " + entry.size + " but got " + size + " bytes)");
        }
        if (entry.csize != compressed) {
            throw new ZipException("invalid entry compressed size (expected " + entry.csize + " but got " + compressed
                    + " bytes)");
        }
        if (entry.crc != crc.getValue()) {
            throw new ZipException("invalid entry CRC (expected 0x" + Long.toHexString(entry.crc) + " but got 0x"
                    + Long.toHexString(crc.getValue()) + ")");
        }
    }

    public long skip(long n) throws IOException {
        if (n < 0) {
            throw new IllegalArgumentException("negative skip length");
        }
        ensureOpen();
        byte[] scratch = new byte[512];
        long total = 0;
        while (total < n) {
            long left = n - total;
            int got = read(scratch, 0, left < scratch.length ? (int) left : scratch.length);
            if (got == -1) {
                break;
            }
            total += got;
        }
        return total;
    }

    public void close() throws IOException {
        if (!closed) {
            closed = true;
            inf.end();
            in.close();
        }
    }
}
