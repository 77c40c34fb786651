/*
 * Writes a ZIP file as a stream: each entry's local header, then its data, stored or deflated.
 * A deflated entry whose size, compressed size and CRC-32 are not all given beforehand gets
 * them in a data descriptor after its data (flag bit 3). The central directory and its end
 * record follow the last entry. Names and comments are UTF-8 (flag bit 11 when not ASCII).
 */
package java.util.zip;

import java.io.IOException;
import java.io.OutputStream;
import java.util.ArrayList;
import java.util.HashSet;
import java.util.List;

public class ZipOutputStream extends DeflaterOutputStream implements ZipConstants {
    public static final int STORED = ZipEntry.STORED;
    public static final int DEFLATED = ZipEntry.DEFLATED;

    private static final int DESCRIPTOR_FLAG = 8;
    private static final int UTF8_FLAG = 0x800;

    private ZipEntry current;
    private long currentOffset;
    private final List<ZipEntry> written = new ArrayList<ZipEntry>();
    private final List<Long> offsets = new ArrayList<Long>();
    private final HashSet<String> names = new HashSet<String>();
    private final CRC32 crc = new CRC32();
    private long position;       // bytes written to the stream below
    private long storedCount;    // bytes of the current stored entry
    private int method = DEFLATED;
    private byte[] comment;
    private boolean finished;
    private boolean closed;

    public ZipOutputStream(OutputStream out) {
        super(out, new Deflater(Deflater.DEFAULT_COMPRESSION, true));
    }

    private void ensureOpen() throws IOException {
        if (closed) {
            throw new IOException("Stream closed");
        }
    }

    public void setComment(String comment) {
        if (comment == null) {
            this.comment = null;
            return;
        }
        byte[] bytes = utf8(comment);
        if (bytes.length > 0xFFFF) {
            throw new IllegalArgumentException("ZIP file comment too long");
        }
        this.comment = bytes;
    }

    public void setMethod(int method) {
        if (method != DEFLATED && method != STORED) {
            throw new IllegalArgumentException("invalid compression method");
        }
        this.method = method;
    }

    public void setLevel(int level) {
        def.setLevel(level);
    }

    private static byte[] utf8(String s) {
        try {
            return s.getBytes("UTF-8");
        } catch (java.io.UnsupportedEncodingException e) {
            throw new InternalError("UTF-8");
        }
    }

    private static boolean ascii(String s) {
        for (int i = 0; i < s.length(); i++) {
            if (s.charAt(i) >= 0x80) {
                return false;
            }
        }
        return true;
    }

    public void putNextEntry(ZipEntry e) throws IOException {
        ensureOpen();
        if (current != null) {
            closeEntry();
        }
        if (e.method == -1) {
            e.method = method;
        }
        if (e.time == -1) {
            e.time = System.currentTimeMillis();
        }
        e.flag = 0;
        switch (e.method) {
            case DEFLATED:
                if (e.size == -1 || e.csize == -1 || e.crc == -1) {
                    e.flag = DESCRIPTOR_FLAG;
                }
                break;
            case STORED:
                if (e.size == -1) {
                    e.size = e.csize;
                } else if (e.csize == -1) {
                    e.csize = e.size;
                } else if (e.size != e.csize) {
                    throw new ZipException("STORED entry where compressed != uncompressed size");
                }
                if (e.size == -1 || e.crc == -1) {
                    throw new ZipException("STORED entry missing size, compressed size, or crc-32");
                }
                break;
            default:
                throw new ZipException("unsupported compression method");
        }
        if (!names.add(e.name)) {
            throw new ZipException("duplicate entry: " + e.name);
        }
        if (!ascii(e.name) || (e.comment != null && !ascii(e.comment))) {
            e.flag |= UTF8_FLAG;
        }
        currentOffset = position;
        writeLocalHeader(e);
        current = e;
        crc.reset();
        storedCount = 0;
    }

    public void closeEntry() throws IOException {
        ensureOpen();
        ZipEntry e = current;
        if (e == null) {
            return;
        }
        if (e.method == DEFLATED) {
            def.finish();
            while (!def.finished()) {
                deflate();
            }
            if ((e.flag & DESCRIPTOR_FLAG) == 0) {
                if (e.size != def.getBytesRead()) {
                    throw new ZipException("invalid entry size (expected " + e.size + " but got " + def.getBytesRead()
                            + " bytes)");
                }
                if (e.csize != def.getBytesWritten()) {
                    throw new ZipException("invalid entry compressed size (expected " + e.csize + " but got "
                            + def.getBytesWritten() + " bytes)");
                }
                if (e.crc != crc.getValue()) {
                    throw new ZipException("invalid entry CRC-32 (expected 0x" + Long.toHexString(e.crc)
                            + " but got 0x" + Long.toHexString(crc.getValue()) + ")");
                }
            } else {
                e.size = def.getBytesRead();
                e.csize = def.getBytesWritten();
                e.crc = crc.getValue();
                writeDescriptor(e);
            }
            def.reset();
        } else {
            if (e.size != storedCount) {
                throw new ZipException("invalid entry size (expected " + e.size + " but got " + storedCount
                        + " bytes)");
            }
            if (e.crc != crc.getValue()) {
                throw new ZipException("invalid entry crc-32 (expected 0x" + Long.toHexString(e.crc) + " but got 0x"
                        + Long.toHexString(crc.getValue()) + ")");
            }
        }
        written.add(e);
        offsets.add(Long.valueOf(currentOffset));
        current = null;
    }

    public synchronized void write(byte[] b, int off, int len) throws IOException {
        ensureOpen();
        if (off < 0 || len < 0 || off > b.length - len) {
            throw new IndexOutOfBoundsException();
        }
        if (len == 0) {
            return;
        }
        if (current == null) {
            throw new ZipException("no current ZIP entry");
        }
        if (current.method == DEFLATED) {
            super.write(b, off, len);
        } else {
            storedCount += len;
            if (storedCount > current.size) {
                throw new ZipException("attempt to write past end of STORED entry");
            }
            writeRaw(b, off, len);
        }
        crc.update(b, off, len);
    }

    /** Compressed bytes go through here too, so that the position stays counted. */
    protected void deflate() throws IOException {
        int n = def.deflate(buf, 0, buf.length);
        if (n > 0) {
            writeRaw(buf, 0, n);
        }
    }

    private void writeRaw(byte[] b, int off, int len) throws IOException {
        out.write(b, off, len);
        position += len;
    }

    /** Ends the current entry and writes the central directory; the stream below stays open. */
    public void finish() throws IOException {
        ensureOpen();
        if (finished) {
            return;
        }
        if (current != null) {
            closeEntry();
        }
        long directoryOffset = position;
        for (int i = 0; i < written.size(); i++) {
            writeCentralHeader(written.get(i), offsets.get(i).longValue());
        }
        writeEnd(directoryOffset, position - directoryOffset);
        finished = true;
    }

    public void close() throws IOException {
        if (!closed) {
            try {
                finish();
            } finally {
                def.end();
                out.close();
                closed = true;
            }
        }
    }

    // ---- records, little-endian ----

    private final byte[] record = new byte[CENHDR];

    private static void put16(byte[] b, int at, int v) {
        b[at] = (byte) v;
        b[at + 1] = (byte) (v >> 8);
    }

    private static void put32(byte[] b, int at, long v) {
        put16(b, at, (int) v);
        put16(b, at + 2, (int) (v >> 16));
    }

    private static int version(ZipEntry e) {
        return e.method == DEFLATED ? 20 : 10;
    }

    private void writeLocalHeader(ZipEntry e) throws IOException {
        byte[] name = utf8(e.name);
        int extraLength = e.extra == null ? 0 : e.extra.length;
        if (name.length > 0xFFFF) {
            throw new ZipException("entry name too long");
        }
        put32(record, 0, LOCSIG);
        put16(record, LOCVER, version(e));
        put16(record, LOCFLG, e.flag);
        put16(record, LOCHOW, e.method);
        put32(record, LOCTIM, ZipEntry.javaToDosTime(e.time));
        boolean descriptor = (e.flag & DESCRIPTOR_FLAG) != 0;
        put32(record, LOCCRC, descriptor ? 0 : e.crc);
        put32(record, LOCSIZ, descriptor ? 0 : e.csize);
        put32(record, LOCLEN, descriptor ? 0 : e.size);
        put16(record, LOCNAM, name.length);
        put16(record, LOCEXT, extraLength);
        writeRaw(record, 0, LOCHDR);
        writeRaw(name, 0, name.length);
        if (extraLength > 0) {
            writeRaw(e.extra, 0, extraLength);
        }
    }

    private void writeDescriptor(ZipEntry e) throws IOException {
        put32(record, 0, EXTSIG);
        put32(record, EXTCRC, e.crc);
        put32(record, EXTSIZ, e.csize);
        put32(record, EXTLEN, e.size);
        writeRaw(record, 0, EXTHDR);
    }

    private void writeCentralHeader(ZipEntry e, long offset) throws IOException {
        byte[] name = utf8(e.name);
        byte[] entryComment = e.comment == null ? new byte[0] : utf8(e.comment);
        int extraLength = e.extra == null ? 0 : e.extra.length;
        if (entryComment.length > 0xFFFF) {
            throw new ZipException("entry comment too long");
        }
        put32(record, 0, CENSIG);
        put16(record, CENVEM, version(e));
        put16(record, CENVER, version(e));
        put16(record, CENFLG, e.flag);
        put16(record, CENHOW, e.method);
        put32(record, CENTIM, ZipEntry.javaToDosTime(e.time));
        put32(record, CENCRC, e.crc);
        put32(record, CENSIZ, e.csize);
        put32(record, CENLEN, e.size);
        put16(record, CENNAM, name.length);
        put16(record, CENEXT, extraLength);
        put16(record, CENCOM, entryComment.length);
        put16(record, CENDSK, 0);
        put16(record, CENATT, 0);
        put32(record, CENATX, 0);
        put32(record, CENOFF, offset);
        writeRaw(record, 0, CENHDR);
        writeRaw(name, 0, name.length);
        if (extraLength > 0) {
            writeRaw(e.extra, 0, extraLength);
        }
        writeRaw(entryComment, 0, entryComment.length);
    }

    private void writeEnd(long directoryOffset, long directorySize) throws IOException {
        int count = written.size();
        if (count > 0xFFFF) {
            throw new ZipException("too many entries: " + count);
        }
        put32(record, 0, ENDSIG);
        put16(record, 4, 0);   // this disk, and the disk of the directory
        put16(record, 6, 0);
        put16(record, ENDSUB, count);
        put16(record, ENDTOT, count);
        put32(record, ENDSIZ, directorySize);
        put32(record, ENDOFF, directoryOffset);
        int commentLength = comment == null ? 0 : comment.length;
        put16(record, ENDCOM, commentLength);
        writeRaw(record, 0, ENDHDR);
        if (commentLength > 0) {
            writeRaw(comment, 0, commentLength);
        }
    }
}
