/*
 * Writes one GZIP member: a ten-byte header (no name, no time, operating system unknown), the
 * deflated data, and a trailer of the CRC-32 and the length modulo 2^32, both little-endian.
 */
package java.util.zip;

import java.io.IOException;
import java.io.OutputStream;

public class GZIPOutputStream extends DeflaterOutputStream {
    private static final byte[] HEADER = {0x1f, (byte) 0x8b, Deflater.DEFLATED, 0, 0, 0, 0, 0, 0, (byte) 0xff};

    protected CRC32 crc = new CRC32();
    private boolean finished;
    private boolean closed;

    public GZIPOutputStream(OutputStream out, int size) throws IOException {
        super(out, new Deflater(Deflater.DEFAULT_COMPRESSION, true), size);
        out.write(HEADER);
    }

    public GZIPOutputStream(OutputStream out) throws IOException {
        this(out, 512);
    }

    public synchronized void write(byte[] buf, int off, int len) throws IOException {
        super.write(buf, off, len);
        crc.update(buf, off, len);
    }

    /** Writes the rest of the data and the trailer; the stream below stays open. */
    public void finish() throws IOException {
        if (finished) {
            return;
        }
        def.finish();
        while (!def.finished()) {
            int n = def.deflate(buf, 0, buf.length);
            if (def.finished() && n <= buf.length - 8) {
                writeTrailer(buf, n);
                out.write(buf, 0, n + 8);
                finished = true;
                return;
            }
            if (n > 0) {
                out.write(buf, 0, n);
            }
        }
        byte[] trailer = new byte[8];
        writeTrailer(trailer, 0);
        out.write(trailer);
        finished = true;
    }

    private void writeTrailer(byte[] b, int at) {
        writeInt((int) crc.getValue(), b, at);
        writeInt(def.getTotalIn(), b, at + 4);
    }

    private static void writeInt(int v, byte[] b, int at) {
        b[at] = (byte) v;
        b[at + 1] = (byte) (v >> 8);
        b[at + 2] = (byte) (v >> 16);
        b[at + 3] = (byte) (v >> 24);
    }

    public void close() throws IOException {
        if (closed) {
            return;
        }
        closed = true;
        try {
            finish();
        } finally {
            def.end();
            out.close();
        }
    }
}
