// GZIP members written and read (one, several in a row, with each optional header field, with
// damaged headers and trailers), checked streams, and the deflater and inflater streams.
import java.io.*;
import java.util.zip.*;

public class GzipStreams {
    static String hex(byte[] b) {
        StringBuilder s = new StringBuilder();
        for (byte x : b) s.append(String.format("%02x", x & 0xff));
        return s.toString();
    }

    static byte[] gzip(byte[] data) throws IOException {
        ByteArrayOutputStream out = new ByteArrayOutputStream();
        GZIPOutputStream g = new GZIPOutputStream(out);
        g.write(data, 0, data.length);
        g.close();
        return out.toByteArray();
    }

    static String readAll(InputStream in, int chunk) throws IOException {
        ByteArrayOutputStream out = new ByteArrayOutputStream();
        byte[] buf = new byte[chunk];
        for (int n; (n = in.read(buf, 0, chunk)) != -1;) out.write(buf, 0, n);
        return out.toString("UTF-8");
    }

    static byte[] concat(byte[]... parts) {
        ByteArrayOutputStream out = new ByteArrayOutputStream();
        for (byte[] p : parts) out.write(p, 0, p.length);
        return out.toByteArray();
    }

    /** A member with the given flags and fields in front of the deflated data of text. */
    static byte[] member(int flags, String text, boolean goodHeaderCrc) throws IOException {
        byte[] plain = gzip(text.getBytes("UTF-8"));
        ByteArrayOutputStream header = new ByteArrayOutputStream();
        header.write(new byte[] {0x1f, (byte) 0x8b, 8, (byte) flags, 1, 2, 3, 4, 0, 3}, 0, 10);
        if ((flags & 4) != 0) header.write(new byte[] {3, 0, 'x', 'y', 'z'}, 0, 5);
        if ((flags & 8) != 0) header.write("name.txt\0".getBytes("US-ASCII"), 0, 9);
        if ((flags & 16) != 0) header.write("a comment\0".getBytes("US-ASCII"), 0, 10);
        if ((flags & 2) != 0) {
            CRC32 crc = new CRC32();
            crc.update(header.toByteArray());
            int value = (int) crc.getValue() + (goodHeaderCrc ? 0 : 1);
            header.write(value & 0xff);
            header.write((value >> 8) & 0xff);
        }
        byte[] rest = new byte[plain.length - 10];
        System.arraycopy(plain, 10, rest, 0, rest.length);
        return concat(header.toByteArray(), rest);
    }

    static void tryRead(String label, byte[] data) {
        try {
            System.out.println(label + ": " + readAll(new GZIPInputStream(new ByteArrayInputStream(data)), 5));
        } catch (IOException e) {
            System.out.println(label + ": " + e);
        }
    }

    public static void main(String[] args) throws IOException {
        byte[] hello = gzip("hello".getBytes("UTF-8"));
        System.out.println("hello " + hex(hello));
        StringBuilder big = new StringBuilder();
        for (int i = 0; i < 2000; i++) big.append(i % 7 == 0 ? "seven " : "line ").append(i).append('\n');
        byte[] bigBytes = big.toString().getBytes("UTF-8");
        byte[] packed = gzip(bigBytes);
        GZIPInputStream in = new GZIPInputStream(new ByteArrayInputStream(packed), 64);
        String back = readAll(in, 333);
        System.out.println("big " + bigBytes.length + " -> " + packed.length + " " + back.equals(big.toString())
                + " " + in.read() + " " + in.available());
        in.close();
        int[] flags = {1, 2, 4, 8, 16, 2 | 4 | 8 | 16, 1 | 2 | 4 | 8 | 16};
        for (int f : flags) tryRead("flags " + f, member(f, "flagged " + f, true));
        tryRead("bad header crc", member(2 | 8, "x", false));
        tryRead("two members", concat(gzip("first ".getBytes("UTF-8")), member(8 | 16, "second", true)));
        tryRead("three members", concat(hello, hello, gzip(new byte[0]), hello));
        tryRead("trailing zeros", concat(hello, new byte[] {0, 0, 0}));
        byte[] crc = hello.clone();
        crc[crc.length - 8] ^= 1;
        tryRead("bad crc", crc);
        byte[] size = hello.clone();
        size[size.length - 1] = 9;
        tryRead("bad size", size);
        byte[] magic = hello.clone();
        magic[0] = 0x1e;
        tryRead("bad magic", magic);
        byte[] method = hello.clone();
        method[2] = 7;
        tryRead("bad method", method);
        byte[] cut = new byte[hello.length - 3];
        System.arraycopy(hello, 0, cut, 0, cut.length);
        tryRead("truncated", cut);
        tryRead("empty", new byte[0]);

        CheckedOutputStream co = new CheckedOutputStream(new ByteArrayOutputStream(), new Adler32());
        co.write("adler".getBytes("UTF-8"));
        co.write('!');
        CheckedInputStream ci = new CheckedInputStream(new ByteArrayInputStream("adler!".getBytes("UTF-8")), new CRC32());
        ci.read();
        ci.skip(2);
        ci.read(new byte[10], 0, 10);
        CRC32 whole = new CRC32();
        whole.update("adler!".getBytes("UTF-8"));
        System.out.println("checked " + Long.toHexString(co.getChecksum().getValue()) + " "
                + (ci.getChecksum().getValue() == whole.getValue()) + " " + ci.read());

        ByteArrayOutputStream raw = new ByteArrayOutputStream();
        Deflater deflater = new Deflater(Deflater.BEST_COMPRESSION, true);
        DeflaterOutputStream dout = new DeflaterOutputStream(raw, deflater, 16);
        dout.write(bigBytes, 0, 1000);
        dout.write('Z');
        dout.finish();
        try {
            dout.write(1);
        } catch (IOException e) {
            System.out.println("after finish " + e.getMessage());
        }
        dout.close();
        InflaterInputStream iin = new InflaterInputStream(new ByteArrayInputStream(raw.toByteArray()), new Inflater(true), 7);
        System.out.println("raw deflate " + deflater.getTotalIn() + " " + iin.markSupported() + " " + iin.available() + " "
                + iin.skip(990) + " " + readAll(iin, 4).replace('\n', '/') + " " + iin.available());
        try {
            iin.reset();
        } catch (IOException e) {
            System.out.println(e.getMessage());
        }
        iin.close();
        try {
            iin.read();
        } catch (IOException e) {
            System.out.println(e.getMessage());
        }
        // The other direction: compressing while reading, decompressing while writing.
        DeflaterInputStream din = new DeflaterInputStream(new ByteArrayInputStream(bigBytes), new Deflater(9), 100);
        ByteArrayOutputStream inflated = new ByteArrayOutputStream();
        InflaterOutputStream iout = new InflaterOutputStream(inflated, new Inflater(), 64);
        byte[] chunk = new byte[37];
        int compressedTotal = 0;
        System.out.println("deflater stream " + din.available() + " " + din.markSupported());
        for (int n; (n = din.read(chunk, 0, chunk.length)) != -1;) {
            iout.write(chunk, 0, n);
            compressedTotal += n;
        }
        iout.write(new byte[0]);
        iout.finish();
        System.out.println("deflater stream " + (compressedTotal < bigBytes.length / 2) + " " + din.available() + " "
                + inflated.toString("UTF-8").equals(big.toString()));
        din.close();
        iout.close();
        try {
            iout.write(1);
        } catch (IOException e) {
            System.out.println("inflater stream " + e.getMessage());
        }
        try {
            din.reset();
        } catch (IOException e) {
            System.out.println("deflater stream " + e.getMessage());
        }
        try {
            new InflaterOutputStream(new ByteArrayOutputStream()).write(new byte[] {0x78, (byte) 0x9c, (byte) 0xff, 1, 2});
        } catch (ZipException e) {
            System.out.println("inflater stream " + e.getClass().getName());
        }
        DeflaterInputStream single = new DeflaterInputStream(new ByteArrayInputStream("one".getBytes("UTF-8")));
        int first = single.read();
        System.out.println("single " + Integer.toHexString(first) + " " + (single.skip(100) > 0) + " " + single.read());
        byte[] zlibBad = {0x78, (byte) 0x9c, 1, 2, 3, 4};
        try {
            readAll(new InflaterInputStream(new ByteArrayInputStream(zlibBad)), 8);
        } catch (IOException e) {
            System.out.println(e.getClass().getName());
        }
        try {
            readAll(new InflaterInputStream(new ByteArrayInputStream(new byte[] {0x78, (byte) 0x9c})), 8);
        } catch (IOException e) {
            System.out.println(e);
        }
    }
}
