/*
 * Reads GZIP data: each member's header (its optional extra field, name, comment and header
 * CRC read and checked), the deflated data, and its trailer (CRC-32 and length checked).
 * Members that follow one another are read as one stream; bytes after the last member that do
 * not start another are ignored.
 */
package java.util.zip;

import java.io.EOFException;
import java.io.IOException;
import java.io.InputStream;

public class GZIPInputStream extends InflaterInputStream {
    public static final int GZIP_MAGIC = 0x8b1f;

    private static final int FHCRC = 2;
    private static final int FEXTRA = 4;
    private static final int FNAME = 8;
    private static final int FCOMMENT = 16;

    protected CRC32 crc = new CRC32();
    protected boolean eos;

    private boolean closed;
    /** Bytes of buf read from the stream but not used by the inflater: buf[held, len). */
    private int held;
    private int heldEnd;

    public GZIPInputStream(InputStream in, int size) throws IOException {
        super(in, new Inflater(true), size);
        readHeader(false);
    }

    public GZIPInputStream(InputStream in) throws IOException {
        this(in, 512);
    }

    private void ensureOpen() throws IOException {
        if (closed) {
            throw new IOException("Stream closed");
        }
    }

    public int read(byte[] buf, int off, int len) throws IOException {
        ensureOpen();
        if (eos) {
            return -1;
        }
        int n = super.read(buf, off, len);
        if (n == -1) {
            if (readTrailer()) {
                eos = true;
            } else {
                return read(buf, off, len);
            }
        } else {
            crc.update(buf, off, n);
        }
        return n;
    }

    public int available() throws IOException {
        ensureOpen();
        return eos ? 0 : super.available();
    }

    public void close() throws IOException {
        if (!closed) {
            inf.end();
            in.close();
            eos = true;
            closed = true;
        }
    }

    /** The next header byte: from what the inflater left in buf, then from the stream. */
    private int next(CRC32 headerCrc) throws IOException {
        int b;
        if (held < heldEnd) {
            b = buf[held++] & 0xFF;
        } else {
            b = in.read();
            if (b == -1) {
                throw new EOFException();
            }
        }
        if (headerCrc != null) {
            headerCrc.update(b);
        }
        return b;
    }

    private int nextShort(CRC32 headerCrc) throws IOException {
        int low = next(headerCrc);
        return low | (next(headerCrc) << 8);
    }

    private long nextInt(CRC32 headerCrc) throws IOException {
        long low = nextShort(headerCrc);
        return low | ((long) nextShort(headerCrc) << 16);
    }

    /**
     * Reads a member header and starts the inflater on the bytes after it. A following member
     * (more) that does not start like one is no error: false.
     */
    private boolean readHeader(boolean more) throws IOException {
        CRC32 headerCrc = new CRC32();
        int magic;
        try {
            magic = nextShort(headerCrc);
        } catch (EOFException e) {
            if (more) {
                return false;
            }
            throw e;
        }
        if (magic != GZIP_MAGIC) {
            if (more) {
                return false;
            }
            throw new ZipException("Not in GZIP format");
        }
        if (next(headerCrc) != Deflater.DEFLATED) {
            throw new ZipException("Unsupported compression method");
        }
        int flags = next(headerCrc);
        for (int i = 0; i < 6; i++) {
            next(headerCrc);  // time, extra flags, operating system
        }
        if ((flags & FEXTRA) != 0) {
            int length = nextShort(headerCrc);
            for (int i = 0; i < length; i++) {
                next(headerCrc);
            }
        }
        if ((flags & FNAME) != 0) {
            while (next(headerCrc) != 0) {
            }
        }
        if ((flags & FCOMMENT) != 0) {
            while (next(headerCrc) != 0) {
            }
        }
        if ((flags & FHCRC) != 0) {
            int expected = (int) headerCrc.getValue() & 0xFFFF;
            if (nextShort(null) != expected) {
                throw new ZipException("Corrupt GZIP header");
            }
        }
        crc.reset();
        inf.reset();
        if (held < heldEnd) {
            inf.setInput(buf, held, heldEnd - held);
        }
        held = 0;
        heldEnd = 0;
        return true;
    }

    /** Reads and checks a member's trailer; true at the end of the last member. */
    private boolean readTrailer() throws IOException {
        int unused = inf.getRemaining();
        held = len - unused;
        heldEnd = len;
        if (unused <= 0) {
            held = 0;
            heldEnd = 0;
        }
        long crcValue = nextInt(null);
        long size = nextInt(null);
        if (crcValue != crc.getValue() || size != (inf.getBytesWritten() & 0xFFFFFFFFL)) {
            throw new ZipException("Corrupt GZIP trailer");
        }
        if (held < heldEnd || in.available() > 0) {
            try {
                if (readHeader(true)) {
                    return false;
                }
            } catch (IOException e) {
                // what follows the last member is not read
            }
        }
        return true;
    }
}
