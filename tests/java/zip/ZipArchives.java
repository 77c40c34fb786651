// cwd: scratch
// A ZIP file written with ZipOutputStream (stored, deflated with and without sizes given, a
// directory, comments, extra data, a non-ASCII name) read back as a stream and through
// ZipFile's central directory, and the errors of both sides.
import java.io.*;
import java.util.*;
import java.util.zip.*;

public class ZipArchives {
    static final long TIME = 1234567890000L;  // 2009-02-13 23:31:30 UTC, even seconds

    static String readAll(InputStream in) throws IOException {
        ByteArrayOutputStream out = new ByteArrayOutputStream();
        byte[] buf = new byte[100];
        for (int n; (n = in.read(buf)) != -1;) out.write(buf, 0, n);
        return out.toString("UTF-8");
    }

    static String describe(ZipEntry e) {
        return e.getName() + " method " + e.getMethod() + " size " + e.getSize() + " csize "
                + (e.getMethod() == ZipEntry.DEFLATED ? (e.getCompressedSize() > 0 ? "known" : "" + e.getCompressedSize())
                : "" + e.getCompressedSize()) + " crc " + Long.toHexString(e.getCrc()) + " time " + e.getTime() + " dir "
                + e.isDirectory() + " comment " + e.getComment() + " extra "
                + (e.getExtra() == null ? "null" : "" + e.getExtra().length);
    }

    static byte[] text(String s) throws IOException {
        return s.getBytes("UTF-8");
    }

    /** The sizes and CRC-32 of deflated data as an archive records them, at a level. */
    static ZipEntry measure(byte[] data, int level) throws IOException {
        ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        ZipOutputStream out = new ZipOutputStream(bytes);
        out.setLevel(level);
        out.putNextEntry(new ZipEntry("probe"));
        out.write(data);
        out.close();
        ZipInputStream in = new ZipInputStream(new ByteArrayInputStream(bytes.toByteArray()));
        ZipEntry e = in.getNextEntry();
        readAll(in);
        return e;
    }

    static void write(String file) throws IOException {
        ZipOutputStream out = new ZipOutputStream(new FileOutputStream(file));
        out.setComment("archive comment");
        byte[] stored = text("stored text\n");
        CRC32 crc = new CRC32();
        crc.update(stored);
        ZipEntry e = new ZipEntry("a/stored.txt");
        e.setMethod(ZipEntry.STORED);
        e.setSize(stored.length);
        e.setCrc(crc.getValue());
        e.setTime(TIME);
        e.setComment("entry comment");
        out.putNextEntry(e);
        out.write(stored);
        ZipEntry dir = new ZipEntry("a/sub/");
        dir.setTime(TIME);
        out.putNextEntry(dir);
        out.closeEntry();
        StringBuilder big = new StringBuilder();
        for (int i = 0; i < 500; i++) big.append("deflated line ").append(i).append('\n');
        ZipEntry d = new ZipEntry("a/sub/deflated.txt");
        d.setTime(TIME + 2000);
        d.setExtra(new byte[] {(byte) 0xfe, (byte) 0xca, 2, 0, 'h', 'i'});
        out.putNextEntry(d);
        out.write(text(big.toString()));
        out.closeEntry();
        ZipEntry known = new ZipEntry("sized.txt");
        byte[] sized = text("sizes given first");
        ZipEntry measured = measure(sized, Deflater.DEFAULT_COMPRESSION);
        known.setSize(measured.getSize());
        known.setCompressedSize(measured.getCompressedSize());
        known.setCrc(measured.getCrc());
        known.setTime(TIME);
        out.putNextEntry(known);
        out.write(sized);
        out.setLevel(Deflater.DEFAULT_COMPRESSION);
        ZipEntry accent = new ZipEntry("caf\u00e9-\u20ac.txt");
        accent.setTime(TIME);
        out.putNextEntry(accent);
        out.write(text("accents"));
        ZipEntry empty = new ZipEntry("empty");
        empty.setTime(TIME);
        out.putNextEntry(empty);
        out.close();
    }

    static void readStream(String file) throws IOException {
        ZipInputStream in = new ZipInputStream(new BufferedInputStream(new FileInputStream(file), 64));
        for (ZipEntry e; (e = in.getNextEntry()) != null;) {
            String before = describe(e);
            int available = in.available();
            String data = readAll(in);
            System.out.println("stream " + before + " available " + available);
            System.out.println("  after " + describe(e) + " data " + data.length() + " " + in.available());
        }
        in.close();
    }

    static void readFile(String file) throws IOException {
        ZipFile zip = new ZipFile(file);
        System.out.println("file " + zip.getName() + " " + zip.size());
        for (Enumeration<? extends ZipEntry> all = zip.entries(); all.hasMoreElements();) {
            ZipEntry e = all.nextElement();
            InputStream in = zip.getInputStream(e);
            int available = in.available();
            String data = readAll(in);
            System.out.println("central " + describe(e) + " available " + available + " data " + data.length()
                    + " " + in.available());
            in.close();
        }
        String[] lookups = {"a/sub", "a/sub/", "a", "sized.txt", "missing", "caf\u00e9-\u20ac.txt"};
        for (String name : lookups) {
            ZipEntry e = zip.getEntry(name);
            System.out.println("lookup " + name + " " + (e == null ? "null" : e.getName()));
        }
        InputStream one = zip.getInputStream(zip.getEntry("a/sub/deflated.txt"));
        InputStream two = zip.getInputStream(zip.getEntry("a/stored.txt"));
        byte[] buf = new byte[14];
        one.read(buf);
        System.out.println("interleaved " + new String(buf, "UTF-8") + "|" + (char) two.read() + "|" + one.skip(5)
                + "|" + (char) one.read() + "|" + readAll(two).trim());
        System.out.println("absent " + zip.getInputStream(new ZipEntry("nope")));
        zip.close();
        try {
            zip.entries();
        } catch (IllegalStateException e) {
            System.out.println(e.getMessage());
        }
        try {
            one.read();
        } catch (IOException e) {
            System.out.println("after close " + e.getClass().getName());
        }
    }

    static void errors() throws IOException {
        String[] cases = {"duplicate", "stored without crc", "stored wrong size", "stored wrong crc",
            "no entry", "bad method", "bad level", "deflated wrong size", "long comment", "after close"};
        for (String c : cases) {
            ZipOutputStream out = new ZipOutputStream(new ByteArrayOutputStream());
            try {
                if (c.equals("duplicate")) {
                    out.putNextEntry(new ZipEntry("x"));
                    out.putNextEntry(new ZipEntry("x"));
                } else if (c.startsWith("stored")) {
                    ZipEntry e = new ZipEntry("s");
                    e.setMethod(ZipEntry.STORED);
                    if (!c.endsWith("crc")) e.setCrc(0);
                    if (c.endsWith("wrong crc")) {
                        e.setCrc(0);
                    }
                    e.setSize(c.endsWith("size") ? 3 : 1);
                    out.putNextEntry(e);
                    out.write('q');
                    out.closeEntry();
                } else if (c.equals("no entry")) {
                    out.write(1);
                } else if (c.equals("bad method")) {
                    out.setMethod(3);
                } else if (c.equals("bad level")) {
                    out.setLevel(10);
                } else if (c.equals("deflated wrong size")) {
                    ZipEntry e = new ZipEntry("d");
                    e.setSize(5);
                    e.setCompressedSize(3);
                    e.setCrc(0);
                    out.putNextEntry(e);
                    out.write(1);
                    out.closeEntry();
                } else if (c.equals("long comment")) {
                    out.setComment(new String(new char[70000]));
                } else {
                    out.close();
                    out.putNextEntry(new ZipEntry("late"));
                }
                System.out.println(c + ": no error");
            } catch (Exception e) {
                System.out.println(c + ": " + e);
            }
        }
        Object[][] entryArgs = {{"size", -1L}, {"crc", -1L}, {"method", 5L}};
        for (Object[] a : entryArgs) {
            try {
                ZipEntry e = new ZipEntry("e");
                long v = (Long) a[1];
                if (a[0].equals("size")) e.setSize(v);
                else if (a[0].equals("crc")) e.setCrc(v);
                else e.setMethod((int) v);
            } catch (IllegalArgumentException e) {
                System.out.println(a[0] + " " + a[1] + ": " + e.getMessage());
            }
        }
        ZipEntry original = new ZipEntry("orig");
        original.setExtra(new byte[] {1, 2});
        ZipEntry copy = (ZipEntry) original.clone();
        copy.getExtra()[0] = 9;
        System.out.println("clone " + original.getExtra()[0] + " " + copy + " " + (copy.hashCode() == "orig".hashCode())
                + " " + new ZipEntry(original).getExtra()[1]);
        FileOutputStream junk = new FileOutputStream("junk.zip");
        junk.write(new byte[100]);
        junk.close();
        new FileOutputStream("empty.zip").close();
        for (String name : new String[] {"junk.zip", "empty.zip"}) {
            try {
                new ZipFile(name);
            } catch (ZipException e) {
                System.out.println(name + ": " + e);
            }
        }
    }

    static void damaged() throws IOException {
        ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        ZipOutputStream out = new ZipOutputStream(bytes);
        out.putNextEntry(new ZipEntry("data.txt"));
        out.write(text("some data to be damaged"));
        out.close();
        byte[] zip = bytes.toByteArray();
        byte[] bad = zip.clone();
        // The CRC-32 in the data descriptor (after the deflated data, before the central directory).
        int descriptor = -1;
        for (int i = 0; i + 4 <= bad.length; i++) {
            if (bad[i] == 0x50 && bad[i + 1] == 0x4b && bad[i + 2] == 7 && bad[i + 3] == 8) {
                descriptor = i;
                break;
            }
        }
        bad[descriptor + 4] ^= 0x55;
        ZipInputStream in = new ZipInputStream(new ByteArrayInputStream(bad));
        in.getNextEntry();
        try {
            readAll(in);
        } catch (ZipException e) {
            System.out.println("bad descriptor: " + e.getMessage().replaceAll("0x[0-9a-f]+", "0x?"));
        }
        ZipInputStream cut = new ZipInputStream(new ByteArrayInputStream(zip, 0, 50));
        cut.getNextEntry();
        try {
            readAll(cut);
        } catch (IOException e) {
            System.out.println("truncated: " + e);
        }
        ZipInputStream none = new ZipInputStream(new ByteArrayInputStream(new byte[0]));
        System.out.println("no entries " + none.getNextEntry());
    }

    public static void main(String[] args) throws IOException {
        byte[] same = new byte[300];
        ZipEntry none = measure(same, Deflater.NO_COMPRESSION);
        ZipEntry best = measure(same, Deflater.BEST_COMPRESSION);
        System.out.println("levels " + (none.getCompressedSize() > 300) + " " + (best.getCompressedSize() < 20));
        write("made.zip");
        readStream("made.zip");
        readFile("made.zip");
        errors();
        damaged();
    }
}
