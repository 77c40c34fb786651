// cwd: scratch
// ZIP64 forms read by ZipFile and ZipInputStream from an archive built byte by byte: sizes and
// offsets of all ones in the headers with the real values in the ZIP64 extra field (behind
// another extra block), the ZIP64 end record and locator; and an end record whose entry count
// disagrees with its directory.
import java.io.*;
import java.util.*;
import java.util.zip.*;

public class Zip64Fields {
    static final long ONES = 0xFFFFFFFFL;

    static class Le extends ByteArrayOutputStream {
        Le u16(int v) {
            write(v);
            write(v >>> 8);
            return this;
        }

        Le u32(long v) {
            return u16((int) v & 0xFFFF).u16((int) (v >>> 16) & 0xFFFF);
        }

        Le u64(long v) {
            return u32(v & ONES).u32(v >>> 32);
        }

        Le bytes(byte[] b) {
            write(b, 0, b.length);
            return this;
        }
    }

    static long crc(byte[] data) {
        CRC32 c = new CRC32();
        c.update(data);
        return c.getValue();
    }

    static byte[] deflate(byte[] data) {
        Deflater d = new Deflater(Deflater.DEFAULT_COMPRESSION, true);
        d.setInput(data);
        d.finish();
        byte[] buf = new byte[data.length + 64];
        int n = d.deflate(buf);
        d.end();
        return Arrays.copyOf(buf, n);
    }

    static byte[] zip64Archive() throws IOException {
        byte[] big = "stored with ZIP64 sizes".getBytes("UTF-8");
        byte[] text = "deflated, sizes in a descriptor, deflated".getBytes("UTF-8");
        byte[] packed = deflate(text);
        Le out = new Le();
        // Stored: both sizes in the local header's extra field.
        out.u32(0x04034b50L).u16(45).u16(0).u16(0).u32(0).u32(crc(big)).u32(ONES).u32(ONES).u16(7).u16(20);
        out.bytes("big.txt".getBytes("UTF-8")).u16(1).u16(16).u64(big.length).u64(big.length).bytes(big);
        long second = out.size();
        // Deflated with a descriptor.
        out.u32(0x04034b50L).u16(20).u16(8).u16(8).u32(0).u32(0).u32(0).u32(0).u16(8).u16(0);
        out.bytes("desc.txt".getBytes("UTF-8")).bytes(packed);
        out.u32(0x08074b50L).u32(crc(text)).u32(packed.length).u32(text.length);
        long directory = out.size();
        // Size, compressed size and offset all in the extra field, in that order.
        out.u32(0x02014b50L).u16(45).u16(45).u16(0).u16(0).u32(0).u32(crc(big)).u32(ONES).u32(ONES).u16(7).u16(28)
                .u16(0).u16(0).u16(0).u32(0).u32(ONES).bytes("big.txt".getBytes("UTF-8"));
        out.u16(1).u16(24).u64(big.length).u64(big.length).u64(0);
        // Both sizes, behind another extra block.
        out.u32(0x02014b50L).u16(45).u16(45).u16(8).u16(8).u32(0).u32(crc(text)).u32(ONES).u32(ONES).u16(8)
                .u16(26).u16(0).u16(0).u16(0).u32(0).u32(second).bytes("desc.txt".getBytes("UTF-8"));
        out.u16(0xCAFE).u16(2).u16(0).u16(1).u16(16).u64(text.length).u64(packed.length);
        long record = out.size();
        long size = record - directory;
        out.u32(0x06064b50L).u64(44).u16(45).u16(45).u32(0).u32(0).u64(2).u64(2).u64(size).u64(directory);
        out.u32(0x07064b50L).u32(0).u64(record).u32(1);
        out.u32(0x06054b50L).u16(0).u16(0).u16(0xFFFF).u16(0xFFFF).u32(ONES).u32(ONES).u16(0);
        return out.toByteArray();
    }

    static String readAll(InputStream in) throws IOException {
        ByteArrayOutputStream out = new ByteArrayOutputStream();
        byte[] buf = new byte[16];
        for (int n; (n = in.read(buf)) != -1;) out.write(buf, 0, n);
        return out.toString("UTF-8");
    }

    static void write(String file, byte[] data) throws IOException {
        FileOutputStream out = new FileOutputStream(file);
        out.write(data);
        out.close();
    }

    static void readFile(String file) throws IOException {
        ZipFile zip = new ZipFile(file);
        System.out.println(file + ": " + zip.size() + " entries");
        for (Enumeration<? extends ZipEntry> e = zip.entries(); e.hasMoreElements();) {
            ZipEntry entry = e.nextElement();
            System.out.println("  " + entry.getName() + " size " + entry.getSize() + " csize "
                    + entry.getCompressedSize() + " crc " + Long.toHexString(entry.getCrc()) + ": "
                    + readAll(zip.getInputStream(entry)));
        }
        zip.close();
    }

    static void readStream(byte[] data) throws IOException {
        ZipInputStream in = new ZipInputStream(new ByteArrayInputStream(data));
        for (ZipEntry entry; (entry = in.getNextEntry()) != null;) {
            String text = readAll(in);
            System.out.println("  stream " + entry.getName() + " size " + entry.getSize() + " csize "
                    + entry.getCompressedSize() + ": " + text);
        }
        in.close();
    }

    public static void main(String[] args) throws IOException {
        byte[] zip64 = zip64Archive();
        write("zip64.zip", zip64);
        readFile("zip64.zip");
        readStream(zip64);

        // Three entries, the end record counting one (as a cut count of 65537 would).
        ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        ZipOutputStream out = new ZipOutputStream(bytes);
        for (String name : new String[] {"one", "two", "three"}) {
            out.putNextEntry(new ZipEntry(name));
            out.write(name.getBytes("UTF-8"));
        }
        out.close();
        byte[] cut = bytes.toByteArray();
        int end = cut.length - 22;
        cut[end + 8] = cut[end + 10] = 1;
        write("cut.zip", cut);
        readFile("cut.zip");
    }
}
