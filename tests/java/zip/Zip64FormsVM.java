// expected: vm
// cwd: scratch
// ZIP64 forms the host's Java 17 reads otherwise than the ZIP format note (APPNOTE 4.5.3 and
// 4.3.9.2) says: a central header's ZIP64 extra field holds only the fields of all ones, in the
// order size, compressed size, offset (here the compressed size and the offset alone); after a
// local header with a ZIP64 extra field the data descriptor's sizes take 8 bytes each.
import java.io.*;
import java.util.zip.*;

public class Zip64FormsVM {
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

    static String readAll(InputStream in) throws IOException {
        ByteArrayOutputStream out = new ByteArrayOutputStream();
        byte[] buf = new byte[16];
        for (int n; (n = in.read(buf)) != -1;) out.write(buf, 0, n);
        return out.toString("UTF-8");
    }

    static void show(String how, ZipEntry e, InputStream in, long packed) throws IOException {
        String text = readAll(in);
        System.out.println(how + " " + e.getName() + " size " + e.getSize() + " csize "
                + (e.getCompressedSize() == packed ? "as packed" : "" + e.getCompressedSize()) + " crc "
                + Long.toHexString(e.getCrc()) + ": " + text);
    }

    public static void main(String[] args) throws IOException {
        byte[] text = "sizes of 8 bytes in the descriptor".getBytes("UTF-8");
        CRC32 crc = new CRC32();
        crc.update(text);
        Deflater d = new Deflater(Deflater.DEFAULT_COMPRESSION, true);
        d.setInput(text);
        d.finish();
        byte[] buf = new byte[100];
        int packed = d.deflate(buf);
        d.end();
        byte[] name = "desc.txt".getBytes("UTF-8");
        Le out = new Le();
        out.u32(0).u32(0);  // bytes before the archive: offsets, the extra field's too, count from its start
        out.u32(0x04034b50L).u16(45).u16(8).u16(8).u32(0).u32(0).u32(ONES).u32(ONES).u16(name.length).u16(20);
        out.bytes(name).u16(1).u16(16).u64(0).u64(0).write(buf, 0, packed);
        out.u32(0x08074b50L).u32(crc.getValue()).u64(packed).u64(text.length);
        long directory = out.size();
        out.u32(0x02014b50L).u16(45).u16(45).u16(8).u16(8).u32(0).u32(crc.getValue()).u32(ONES).u32(text.length)
                .u16(name.length).u16(20).u16(0).u16(0).u16(0).u32(0).u32(ONES).bytes(name);
        out.u16(1).u16(16).u64(packed).u64(0);
        long size = out.size() - directory;
        out.u32(0x06054b50L).u16(0).u16(0).u16(1).u16(1).u32(size).u32(directory - 8).u16(0);
        byte[] zip = out.toByteArray();
        FileOutputStream file = new FileOutputStream("forms.zip");
        file.write(zip);
        file.close();

        ZipFile z = new ZipFile("forms.zip");
        ZipEntry e = z.getEntry("desc.txt");
        show("file", e, z.getInputStream(e), packed);
        z.close();
        ZipInputStream in = new ZipInputStream(new ByteArrayInputStream(zip, 8, zip.length - 8));
        e = in.getNextEntry();
        show("stream", e, in, packed);
        System.out.println("then " + in.getNextEntry());
        in.close();
    }
}
