/* Drivers for the compressing stream wrappers. */
package zt;

import java.io.EOFException;
import java.io.IOException;
import java.io.InputStream;
import java.io.OutputStream;
import java.util.zip.DeflaterOutputStream;
import java.util.zip.InflaterInputStream;
import java.util.zip.ZipException;

public class Streams {
    // Collects what is written to it.
    static class Sink extends OutputStream {
        byte[] data = new byte[64];
        int size;
        boolean closed;

        public void write(int b) {
            if (size == data.length) {
                byte[] larger = new byte[data.length * 2];
                Zip.copy(data, 0, larger, 0, size);
                data = larger;
            }
            data[size++] = (byte) b;
        }

        public void close() {
            closed = true;
        }

        byte[] bytes() {
            byte[] b = new byte[size];
            Zip.copy(data, 0, b, 0, size);
            return b;
        }
    }

    // Hands out its bytes in reads of at most 100.
    static class Source extends InputStream {
        final byte[] data;
        int at;

        Source(byte[] data) {
            this.data = data;
        }

        public int read() {
            return at < data.length ? data[at++] & 0xFF : -1;
        }

        public int read(byte[] b, int off, int len) {
            if (at == data.length) {
                return -1;
            }
            int n = Zip.min(Zip.min(len, 100), data.length - at);
            Zip.copy(data, at, b, off, n);
            at += n;
            return n;
        }
    }

    static byte[] compress(byte[] data, int piece) throws IOException {
        Sink sink = new Sink();
        DeflaterOutputStream out = new DeflaterOutputStream(sink);
        for (int at = 0; at < data.length; at += piece) {
            int n = Zip.min(piece, data.length - at);
            if (n == 1) {
                out.write(data[at]);
            } else {
                out.write(data, at, n);
            }
        }
        out.close();
        if (!sink.closed) {
            throw new IllegalStateException("sink left open");
        }
        return sink.bytes();
    }

    // Compressed size when data written in pieces comes back whole through reads of readSize
    // (1: read()), -1 otherwise.
    public static int roundTrip(int size, int piece, int readSize) throws IOException {
        byte[] data = Zip.sample(size);
        byte[] packed = compress(data, piece);
        InflaterInputStream in = new InflaterInputStream(new Source(packed));
        byte[] back = new byte[size + 10];
        int n = 0;
        while (true) {
            int got;
            if (readSize == 1) {
                int b = in.read();
                if (b == -1) {
                    break;
                }
                back[n] = (byte) b;
                got = 1;
            } else {
                got = in.read(back, n, Zip.min(readSize, back.length - n));
                if (got == -1) {
                    break;
                }
            }
            n += got;
        }
        in.close();
        if (n != size) {
            return -1;
        }
        for (int i = 0; i < size; i++) {
            if (back[i] != data[i]) {
                return -1;
            }
        }
        return packed.length;
    }

    // 1 ZipException for corrupt data, 2 EOFException for cut data, 0 otherwise.
    public static int damaged(boolean cut) throws IOException {
        byte[] packed = compress(Zip.sample(2000), 2000);
        byte[] bad;
        if (cut) {
            bad = new byte[packed.length / 2];
            Zip.copy(packed, 0, bad, 0, bad.length);
        } else {
            bad = new byte[packed.length];
            Zip.copy(packed, 0, bad, 0, bad.length);
            bad[2] = (byte) 0xFF;
        }
        InflaterInputStream in = new InflaterInputStream(new Source(bad));
        byte[] out = new byte[4000];
        try {
            while (in.read(out, 0, out.length) != -1) {
            }
            return 0;
        } catch (ZipException e) {
            return 1;
        } catch (EOFException e) {
            return 2;
        }
    }
}
