// cwd: scratch
// Transfers between file channels: regions larger than one copy step land intact at the
// target's position, counts are cut at the source's end, the positions that must stay do, a
// target position beyond its end leaves a gap of zeros, and the documented exceptions for
// closed, read-only, write-only channels and negative arguments, in both directions.
import java.io.*;
import java.nio.*;
import java.nio.channels.*;

public class FileTransfers {
    interface Step {
        Object run() throws Exception;
    }

    static void expect(String what, Step step) {
        try {
            System.out.println(what + ": " + step.run());
        } catch (Exception e) {
            System.out.println(what + ": " + e.getClass().getName());
        }
    }

    static byte pattern(long at) {
        return (byte) (at * 7 + (at >>> 9));
    }

    static void make(String name, int size) throws IOException {
        byte[] bytes = new byte[size];
        for (int i = 0; i < size; i++) {
            bytes[i] = pattern(i);
        }
        FileOutputStream out = new FileOutputStream(name);
        out.write(bytes);
        out.close();
    }

    // Where the file's bytes [from, from + count) differ from the pattern at [at, at + count):
    // "ok", or the first differing offset.
    static String check(String name, long from, long at, int count) throws IOException {
        RandomAccessFile f = new RandomAccessFile(name, "r");
        byte[] bytes = new byte[count];
        f.seek(from);
        f.readFully(bytes);
        f.close();
        for (int i = 0; i < count; i++) {
            if (bytes[i] != pattern(at + i)) {
                return "differs at " + (from + i);
            }
        }
        return "ok";
    }

    static String zeros(String name, long from, int count) throws IOException {
        RandomAccessFile f = new RandomAccessFile(name, "r");
        byte[] bytes = new byte[count];
        f.seek(from);
        f.readFully(bytes);
        f.close();
        for (int i = 0; i < count; i++) {
            if (bytes[i] != 0) {
                return "byte " + (from + i) + " is " + bytes[i];
            }
        }
        return "zeros";
    }

    public static void main(String[] args) throws Exception {
        make("source.bin", 200000);
        final FileChannel source = new RandomAccessFile("source.bin", "rw").getChannel();
        source.position(5);

        // Several copy steps' worth into the middle of an existing file.
        RandomAccessFile t = new RandomAccessFile("t.bin", "rw");
        t.write(new byte[20]);
        t.seek(10);
        final FileChannel target = t.getChannel();
        System.out.println("transferTo " + source.transferTo(1000, 150000, target) + " source position "
                + source.position() + " target position " + target.position() + " size " + target.size());
        System.out.println("target bytes " + check("t.bin", 10, 1000, 150000) + ", head " + zeros("t.bin", 0, 10));
        // Cut at the source's end; at the end and with no count, nothing.
        System.out.println("past the end " + source.transferTo(199990, 100, target) + " at the end "
                + source.transferTo(200000, 10, target) + " count 0 " + source.transferTo(0, 0, target)
                + " target position " + target.position());
        System.out.println("tail bytes " + check("t.bin", 150010, 199990, 10));

        // A target position beyond its end: the gap reads as zeros.
        target.position(target.size() + 4000);
        System.out.println("beyond the target's end " + source.transferTo(0, 3000, target) + " size "
                + target.size() + " gap " + zeros("t.bin", 150020, 4000) + " bytes " + check("t.bin", 154020, 0, 3000));

        // From a file channel: read at the source's position, which moves on; written at the
        // given position, the target's own position kept.
        source.position(199000);
        target.position(7);
        System.out.println("transferFrom " + target.transferFrom(source, 100, 5000) + " source position "
                + source.position() + " target position " + target.position() + " bytes "
                + check("t.bin", 100, 199000, 1000));
        System.out.println("transferFrom beyond the target's end " + target.transferFrom(source, target.size() + 1, 10)
                + " at the source's end " + target.transferFrom(source, 0, 10));

        final FileChannel readOnly = new FileInputStream("source.bin").getChannel();
        final FileChannel writeOnly = new FileOutputStream("w.bin").getChannel();
        expect("transferTo a read-only channel", new Step() { public Object run() throws Exception { return source.transferTo(0, 10, readOnly); } });
        expect("transferTo from a write-only channel", new Step() { public Object run() throws Exception { return writeOnly.transferTo(0, 10, target); } });
        expect("transferFrom into a read-only channel", new Step() { public Object run() throws Exception { return readOnly.transferFrom(source, 0, 10); } });
        expect("transferFrom a write-only channel", new Step() { public Object run() throws Exception { return target.transferFrom(writeOnly, 0, 10); } });
        expect("transferTo negative position", new Step() { public Object run() throws Exception { return source.transferTo(-1, 10, target); } });
        expect("transferTo negative count", new Step() { public Object run() throws Exception { return source.transferTo(0, -1, target); } });
        expect("transferFrom negative position", new Step() { public Object run() throws Exception { return target.transferFrom(source, -1, 10); } });
        expect("transferFrom negative count", new Step() { public Object run() throws Exception { return target.transferFrom(source, 0, -1); } });
        writeOnly.close();
        expect("transferTo from a closed channel", new Step() { public Object run() throws Exception { return writeOnly.transferTo(0, 10, target); } });
        expect("transferFrom a closed channel", new Step() { public Object run() throws Exception { return target.transferFrom(writeOnly, 0, 10); } });
        expect("transferTo a closed channel", new Step() { public Object run() throws Exception { return source.transferTo(0, 10, writeOnly); } });
        expect("transferFrom into a closed channel", new Step() { public Object run() throws Exception { return writeOnly.transferFrom(source, 0, 10); } });
        readOnly.close();
        target.close();
        source.close();
    }
}
