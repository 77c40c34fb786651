/*
 * A ZIP file read through its central directory: every entry with its time, sizes, CRC-32,
 * method, extra field and comment, directories included. Entry data is read from the file as
 * the streams ask for it; the file is shared by all streams, each read positioned under the
 * ZipFile's lock. Names and comments are UTF-8.
 */
package java.util.zip;

import java.io.EOFException;
import java.io.File;
import java.io.IOException;
import java.io.InputStream;
import java.io.RandomAccessFile;
import java.util.Enumeration;
import java.util.HashMap;
import java.util.NoSuchElementException;

public class ZipFile implements ZipConstants {
    public static final int OPEN_READ = 0x1;
    public static final int OPEN_DELETE = 0x4;

    private final String name;
    private RandomAccessFile file;  // null once closed
    /** The entries in the order of the central directory, and their local header offsets. */
    private ZipEntry[] entries;
    private long[] offsets;
    private final HashMap<String, Integer> index = new HashMap<String, Integer>();

    // The ZIP64 end record and its locator, for counts, sizes and offsets past 32 bits.
    private static final long ZIP64_ENDSIG = 0x06064b50L;
    private static final long ZIP64_LOCSIG = 0x07064b50L;
    private static final int ZIP64_ENDHDR = 56;
    private static final int ZIP64_LOCHDR = 20;
    private static final int ZIP64_ENDTOT = 32;  // entries in all
    private static final int ZIP64_ENDSIZ = 40;  // central directory size
    private static final int ZIP64_ENDOFF = 48;  // central directory offset
    private static final int ZIP64_LOCOFF = 8;   // offset of the ZIP64 end record
    /** The header id of the ZIP64 extra field. */
    static final int ZIP64_EXTID = 0x0001;

    public ZipFile(String name) throws IOException {
        this(new File(name), OPEN_READ);
    }

    public ZipFile(File file) throws ZipException, IOException {
        this(file, OPEN_READ);
    }

    public ZipFile(File file, int mode) throws IOException {
        if ((mode & OPEN_READ) == 0 || (mode & ~(OPEN_READ | OPEN_DELETE)) != 0) {
            throw new IllegalArgumentException("Illegal mode: 0x" + Integer.toHexString(mode));
        }
        name = file.getPath();
        this.file = new RandomAccessFile(file, "r");
        try {
            readCentralDirectory();
        } catch (IOException e) {
            this.file.close();
            this.file = null;
            throw e;
        } catch (RuntimeException e) {
            this.file.close();
            this.file = null;
            throw new ZipException("error in opening zip file");
        }
        if ((mode & OPEN_DELETE) != 0) {
            file.delete();  // the open descriptor keeps the contents readable
        }
    }

    private static int u16(byte[] b, int off) {
        return (b[off] & 0xFF) | ((b[off + 1] & 0xFF) << 8);
    }

    private static long u32(byte[] b, int off) {
        return (u16(b, off) | ((long) u16(b, off + 2) << 16)) & 0xFFFFFFFFL;
    }

    private static String utf8(byte[] b, int off, int length) throws IOException {
        return norq.util.UTF.nativeDecodeString(b, off, length);
    }

    private static long u64(byte[] b, int off) {
        return u32(b, off) | (u32(b, off + 4) << 32);
    }

    /** Reads into record the ZIP64 end record named by a locator right before the end record at
     * endOffset; its position, or -1 when there is none. */
    private long readZip64End(long endOffset, byte[] record) throws IOException {
        long locatorAt = endOffset - ZIP64_LOCHDR;
        if (locatorAt < ZIP64_ENDHDR) {
            return -1;
        }
        byte[] locator = new byte[ZIP64_LOCHDR];
        file.seek(locatorAt);
        file.readFully(locator);
        if (u32(locator, 0) != ZIP64_LOCSIG) {
            return -1;
        }
        long at = u64(locator, ZIP64_LOCOFF);
        if (at < 0 || at > locatorAt - ZIP64_ENDHDR) {
            return -1;
        }
        file.seek(at);
        file.readFully(record);
        return u32(record, 0) == ZIP64_ENDSIG ? at : -1;
    }

    /** The headers of a directory walked up to its end: their number, or -1 when they do not
     * end exactly there. */
    private static int countHeaders(byte[] directory) {
        int n = 0;
        int p = 0;
        while (p + CENHDR <= directory.length && u32(directory, p) == CENSIG) {
            p += CENHDR + u16(directory, p + CENNAM) + u16(directory, p + CENEXT) + u16(directory, p + CENCOM);
            n++;
        }
        return p == directory.length ? n : -1;
    }

    /** Finds the end record (the comment after it may be up to 65535 bytes) and reads the directory. */
    private void readCentralDirectory() throws IOException {
        long length = file.length();
        if (length < ENDHDR) {
            throw new ZipException("zip file is empty");
        }
        int tail = (int) Math.min(length, ENDHDR + 0xFFFF);
        byte[] end = new byte[tail];
        file.seek(length - tail);
        file.readFully(end);
        int at = -1;
        for (int i = tail - ENDHDR; i >= 0; i--) {
            if (u32(end, i) == ENDSIG && i + ENDHDR + u16(end, i + ENDCOM) <= tail) {
                at = i;
                break;
            }
        }
        if (at < 0) {
            throw new ZipException("zip END header not found");
        }
        long count = u16(end, at + ENDTOT);
        long directorySize = u32(end, at + ENDSIZ);
        long directoryOffset = u32(end, at + ENDOFF);
        long endOffset = length - tail + at;
        long directoryEnd = endOffset;  // where the directory must end
        // A ZIP64 end record holds the counts, size and offset that do not fit the end record.
        byte[] zip64 = new byte[ZIP64_ENDHDR];
        long zip64At = readZip64End(endOffset, zip64);
        if (zip64At >= 0) {
            count = u64(zip64, ZIP64_ENDTOT);
            directorySize = u64(zip64, ZIP64_ENDSIZ);
            directoryOffset = u64(zip64, ZIP64_ENDOFF);
            directoryEnd = zip64At;
        }
        if (directorySize < 0 || directoryOffset < 0 || directorySize > directoryEnd
                || directoryOffset > directoryEnd - directorySize) {
            throw new ZipException("invalid END header (bad central directory offset)");
        }
        if (directorySize > Integer.MAX_VALUE) {
            throw new ZipException("invalid END header (bad central directory size)");
        }
        // Data before the archive proper (a self-extractor's code) moves every offset.
        long shift = directoryEnd - directorySize - directoryOffset;
        byte[] directory = new byte[(int) directorySize];
        file.seek(directoryOffset + shift);
        file.readFully(directory);
        if (zip64At < 0) {
            // A writer may cut a count of more than 65535 to 16 bits: when the count does not
            // take the headers to the directory's end, the headers up to its end decide.
            int walked = countHeaders(directory);
            if (walked >= 0) {
                count = walked;
            }
        } else if (count < 0 || count > directory.length / CENHDR) {
            throw new ZipException("invalid END header (bad entry count)");
        }
        entries = new ZipEntry[(int) count];
        offsets = new long[(int) count];
        int p = 0;
        for (int n = 0; n < count; n++) {
            if (p + CENHDR > directory.length || u32(directory, p) != CENSIG) {
                throw new ZipException("invalid CEN header (bad signature)");
            }
            int nameLength = u16(directory, p + CENNAM);
            int extraLength = u16(directory, p + CENEXT);
            int commentLength = u16(directory, p + CENCOM);
            int next = p + CENHDR + nameLength + extraLength + commentLength;
            if (next > directory.length) {
                throw new ZipException("invalid CEN header (bad header size)");
            }
            ZipEntry entry = new ZipEntry(utf8(directory, p + CENHDR, nameLength));
            entry.flag = u16(directory, p + CENFLG);
            entry.method = u16(directory, p + CENHOW);
            if (entry.method != ZipEntry.STORED && entry.method != ZipEntry.DEFLATED) {
                throw new ZipException("invalid CEN header (bad compression method: " + entry.method + ")");
            }
            entry.time = ZipEntry.dosToJavaTime(u32(directory, p + CENTIM));
            entry.crc = u32(directory, p + CENCRC);
            entry.csize = u32(directory, p + CENSIZ);
            entry.size = u32(directory, p + CENLEN);
            long offset = u32(directory, p + CENOFF);
            if (extraLength > 0) {
                entry.extra = new byte[extraLength];
                System.arraycopy(directory, p + CENHDR + nameLength, entry.extra, 0, extraLength);
                if (entry.size == 0xFFFFFFFFL || entry.csize == 0xFFFFFFFFL || offset == 0xFFFFFFFFL) {
                    // The ZIP64 extra field holds, in this order, the fields of all ones.
                    int z = zip64Extra(entry.extra);
                    int zEnd = z < 0 ? z : z + u16(entry.extra, z - 2);
                    if (z >= 0 && entry.size == 0xFFFFFFFFL && z + 8 <= zEnd) {
                        entry.size = u64(entry.extra, z);
                        z += 8;
                    }
                    if (z >= 0 && entry.csize == 0xFFFFFFFFL && z + 8 <= zEnd) {
                        entry.csize = u64(entry.extra, z);
                        z += 8;
                    }
                    if (z >= 0 && offset == 0xFFFFFFFFL && z + 8 <= zEnd) {
                        offset = u64(entry.extra, z);
                    }
                    if (entry.size < 0 || entry.csize < 0 || offset < 0) {
                        throw new ZipException("invalid CEN header (bad ZIP64 extra field)");
                    }
                }
            }
            if (commentLength > 0) {
                entry.comment = utf8(directory, p + CENHDR + nameLength + extraLength, commentLength);
            }
            entries[n] = entry;
            offsets[n] = offset + shift;
            if (!index.containsKey(entry.name)) {
                index.put(entry.name, Integer.valueOf(n));
            }
            p = next;
        }
    }

    /** Where the data of the ZIP64 extra field (header 1) of an extra field starts, or -1. */
    static int zip64Extra(byte[] extra) {
        int p = 0;
        while (p + 4 <= extra.length) {
            int size = u16(extra, p + 2);
            if (u16(extra, p) == ZIP64_EXTID && p + 4 + size <= extra.length) {
                return p + 4;
            }
            p += 4 + size;
        }
        return -1;
    }

    private void ensureOpen() {
        if (file == null) {
            throw new IllegalStateException("zip file closed");
        }
    }

    public String getName() {
        return name;
    }

    public int size() {
        ensureOpen();
        return entries.length;
    }

    /** The position of an entry; a name without its trailing '/' also finds a directory. */
    private int find(String entryName) {
        Integer at = index.get(entryName);
        if (at == null && !entryName.endsWith("/")) {
            at = index.get(entryName + "/");
        }
        return at == null ? -1 : at.intValue();
    }

    public ZipEntry getEntry(String entryName) {
        if (entryName == null) {
            throw new NullPointerException("name");
        }
        synchronized (this) {
            ensureOpen();
            int at = find(entryName);
            return at < 0 ? null : (ZipEntry) entries[at].clone();
        }
    }

    /** The entry's bytes as stored; for the class library's JAR readers. */
    byte[] read(String entryName) {
        synchronized (this) {
            ensureOpen();
            int at = find(entryName);
            if (at < 0) {
                return null;
            }
            try {
                InputStream in = getInputStream(entries[at]);
                byte[] data = new byte[(int) entries[at].size];
                int done = 0;
                while (done < data.length) {
                    int n = in.read(data, done, data.length - done);
                    if (n < 0) {
                        throw new EOFException();
                    }
                    done += n;
                }
                in.close();
                return data;
            } catch (IOException e) {
                return null;
            }
        }
    }

    /** The decompressed data of an entry of this file; null when the file has no such entry. */
    public InputStream getInputStream(ZipEntry entry) throws IOException {
        if (entry == null) {
            throw new NullPointerException("entry");
        }
        ZipEntry found;
        long start;
        synchronized (this) {
            ensureOpen();
            int at = find(entry.getName());
            if (at < 0) {
                return null;
            }
            found = entries[at];
            byte[] local = new byte[LOCHDR];
            file.seek(offsets[at]);
            file.readFully(local);
            if (u32(local, 0) != LOCSIG) {
                throw new ZipException("invalid LOC header (bad signature)");
            }
            start = offsets[at] + LOCHDR + u16(local, LOCNAM) + u16(local, LOCEXT);
        }
        final EntryStream raw = new EntryStream(start, found.csize);
        if (found.method == ZipEntry.STORED) {
            return raw;
        }
        final long size = found.size;
        return new InflaterInputStream(raw, new Inflater(true), (int) Math.max(64, Math.min(8192, found.csize + 2))) {
            private boolean ended;

            public int read(byte[] b, int off, int len) throws IOException {
                if (file == null) {
                    throw new IOException("Stream closed");
                }
                return super.read(b, off, len);
            }

            /** A raw deflate stream may need one byte past its data to see its end. */
            protected void fill() throws IOException {
                if (raw.remaining == 0 && !ended) {
                    ended = true;
                    buf[0] = 0;
                    len = 1;
                    inf.setInput(buf, 0, 1);
                    return;
                }
                super.fill();
            }

            public int available() throws IOException {
                long left = size - inf.getBytesWritten();
                return left <= 0 || inf.finished() ? 0 : left > Integer.MAX_VALUE ? Integer.MAX_VALUE : (int) left;
            }

            public void close() throws IOException {
                super.close();
                inf.end();
            }
        };
    }

    /** The stored bytes of one entry, read from the shared file. */
    private final class EntryStream extends InputStream {
        private long position;
        long remaining;

        EntryStream(long position, long length) {
            this.position = position;
            this.remaining = length;
        }

        public int read() throws IOException {
            byte[] one = new byte[1];
            return read(one, 0, 1) < 0 ? -1 : one[0] & 0xFF;
        }

        public int read(byte[] b, int off, int len) throws IOException {
            if (off < 0 || len < 0 || off > b.length - len) {
                throw new IndexOutOfBoundsException();
            }
            if (remaining == 0) {
                return -1;
            }
            if (len == 0) {
                return 0;
            }
            int n = (int) Math.min(len, remaining);
            synchronized (ZipFile.this) {
                if (file == null) {
                    throw new IOException("Stream closed");
                }
                file.seek(position);
                n = file.read(b, off, n);
            }
            if (n < 0) {
                throw new EOFException("Unexpected end of ZLIB input stream");
            }
            position += n;
            remaining -= n;
            return n;
        }

        public long skip(long n) {
            long done = Math.max(0, Math.min(n, remaining));
            position += done;
            remaining -= done;
            return done;
        }

        public int available() {
            return remaining > Integer.MAX_VALUE ? Integer.MAX_VALUE : (int) remaining;
        }
    }

    /** Every entry in the order of the central directory. */
    public Enumeration<? extends ZipEntry> entries() {
        ensureOpen();
        return new Enumeration<ZipEntry>() {
            private int next;

            public boolean hasMoreElements() {
                synchronized (ZipFile.this) {
                    ensureOpen();
                    return next < entries.length;
                }
            }

            public ZipEntry nextElement() {
                String entryName;
                synchronized (ZipFile.this) {
                    ensureOpen();
                    if (next >= entries.length) {
                        throw new NoSuchElementException();
                    }
                    entryName = entries[next++].name;
                }
                return getEntry(entryName);
            }
        };
    }

    public void close() throws IOException {
        synchronized (this) {
            if (file != null) {
                file.close();
                file = null;
            }
        }
    }

    protected void finalize() throws IOException {
        close();
    }
}
