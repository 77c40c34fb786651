// cwd: scratch
// File channels of the three file classes: reads and writes with heap and direct buffers, at
// the position and at a given one, size, truncation, transfers, scatter and gather, mappings
// of each mode with typed access, locks, and the channel and stream closing each other.
import java.io.*;
import java.nio.*;
import java.nio.channels.*;

public class FileChannels {
    interface Step {
        void run() throws Exception;
    }

    static void expect(String what, Step step) {
        try {
            step.run();
            System.out.println(what + ": no exception");
        } catch (Exception e) {
            System.out.println(what + ": " + e.getClass().getName());
        }
    }

    static ByteBuffer text(String s, boolean direct) {
        byte[] bytes = s.getBytes();
        ByteBuffer b = direct ? ByteBuffer.allocateDirect(bytes.length) : ByteBuffer.allocate(bytes.length);
        b.put(bytes);
        b.flip();
        return b;
    }

    static String string(ByteBuffer b) {
        StringBuilder s = new StringBuilder();
        while (b.hasRemaining()) {
            int c = b.get() & 0xFF;
            s.append(c == 0 ? '.' : (char) c);
        }
        return s.toString();
    }

    static String file(String name) throws IOException {
        FileInputStream in = new FileInputStream(name);
        StringBuilder s = new StringBuilder();
        for (int c; (c = in.read()) != -1; ) {
            s.append(c == 0 ? '.' : (char) c);
        }
        in.close();
        return s.toString();
    }

    public static void main(String[] args) throws Exception {
        final RandomAccessFile raf = new RandomAccessFile("a.bin", "rw");
        final FileChannel ch = raf.getChannel();
        System.out.println("same channel " + (ch == raf.getChannel()) + " open " + ch.isOpen());
        System.out.println("write heap " + ch.write(text("hello", false)) + " direct " + ch.write(text(" world", true))
                + " empty " + ch.write(ByteBuffer.allocate(0)));
        System.out.println("position " + ch.position() + " size " + ch.size() + " raf pointer " + raf.getFilePointer());
        ch.position(20);
        ch.write(text("X", false));
        System.out.println("past the end: size " + ch.size() + " file " + file("a.bin"));

        ch.position(0);
        ByteBuffer heap = ByteBuffer.allocate(5);
        ByteBuffer direct = ByteBuffer.allocateDirect(6);
        System.out.println("read heap " + ch.read(heap) + " direct " + ch.read(direct) + " position " + ch.position());
        heap.flip();
        direct.flip();
        System.out.println("'" + string(heap) + "' '" + string(direct) + "'");
        ch.position(21);
        System.out.println("read at end " + ch.read(ByteBuffer.allocate(4)) + " into a full buffer "
                + ch.read(ByteBuffer.allocate(0)));

        ch.position(3);
        ByteBuffer at = ByteBuffer.allocateDirect(5);
        System.out.println("read at 6: " + ch.read(at, 6) + " position kept " + ch.position());
        at.flip();
        System.out.println("'" + string(at) + "'");
        System.out.println("write at 0: " + ch.write(text("J", true), 0) + " position kept " + ch.position()
                + " file " + file("a.bin"));
        System.out.println("read at 30: " + ch.read(ByteBuffer.allocate(2), 30));

        ch.position(18);
        ch.truncate(15);
        System.out.println("truncate 15: size " + ch.size() + " position " + ch.position());
        ch.truncate(100);
        System.out.println("truncate 100: size " + ch.size());
        ch.force(true);
        ch.force(false);

        // Scatter and gather.
        ch.position(0);
        ByteBuffer[] parts = {text("ab", false), text("cde", true), text("f", false)};
        System.out.println("gathered " + ch.write(parts) + " position " + ch.position());
        ch.position(0);
        ByteBuffer[] into = {ByteBuffer.allocate(1), ByteBuffer.allocateDirect(2), ByteBuffer.allocate(40)};
        System.out.println("scattered " + ch.read(into, 0, 3));
        for (ByteBuffer b : into) {
            b.flip();
            System.out.print("'" + string(b) + "' ");
        }
        System.out.println();

        // Direct buffers whose bytes start inside a larger block: a slice read into at its
        // position, and a read-only view written from.
        ch.position(1);
        ByteBuffer block = ByteBuffer.allocateDirect(10);
        block.position(3);
        ByteBuffer inside = block.slice();
        inside.position(2).limit(5);
        System.out.println("into a direct slice " + ch.read(inside) + " position " + inside.position());
        block.clear().position(5).limit(8);
        ByteBuffer view = block.asReadOnlyBuffer();
        System.out.println("block bytes 5..8 '" + string(block) + "'");
        ch.position(40);
        System.out.println("from a read-only direct view " + ch.write(view) + " position " + view.position());
        ByteBuffer back = ByteBuffer.allocate(3);
        ch.read(back, 40);
        back.flip();
        System.out.println("read back '" + string(back) + "'");
        ch.truncate(15);

        // Transfers.
        FileOutputStream out = new FileOutputStream("b.bin");
        FileChannel outCh = out.getChannel();
        System.out.println("transferTo " + ch.transferTo(2, 100, outCh) + " position kept " + ch.position()
                + " beyond " + ch.transferTo(99, 5, outCh));
        out.close();
        System.out.println("b.bin " + file("b.bin") + " outCh open " + outCh.isOpen());
        // Into a file at its position, which moves on; onto the end of an appending one.
        RandomAccessFile f = new RandomAccessFile("f.bin", "rw");
        f.write("0123456789".getBytes());
        f.seek(4);
        System.out.println("transferTo at 4: " + ch.transferTo(1, 3, f.getChannel()) + " target position "
                + f.getChannel().position());
        f.close();
        FileOutputStream appending = new FileOutputStream("f.bin", true);
        System.out.println("transferTo appending: " + ch.transferTo(0, 2, appending.getChannel()));
        appending.close();
        System.out.println("f.bin " + file("f.bin"));
        FileInputStream in = new FileInputStream("b.bin");
        FileChannel inCh = in.getChannel();
        inCh.position(3);
        RandomAccessFile c = new RandomAccessFile("c.bin", "rw");
        c.write("0123456789".getBytes());
        System.out.println("transferFrom " + c.getChannel().transferFrom(inCh, 2, 5) + " source position "
                + inCh.position() + " c.bin position " + c.getChannel().position());
        System.out.println("c.bin " + file("c.bin"));
        System.out.println("transferFrom beyond " + c.getChannel().transferFrom(inCh, 11, 5));

        // Access rules.
        final FileChannel readOnly = inCh;
        final FileChannel writeOnly = new FileOutputStream("d.bin").getChannel();
        expect("write to input channel", new Step() { public void run() throws Exception { readOnly.write(text("x", false)); } });
        expect("truncate input channel", new Step() { public void run() throws Exception { readOnly.truncate(0); } });
        expect("read output channel", new Step() { public void run() throws Exception { writeOnly.read(ByteBuffer.allocate(1)); } });
        expect("map rw of input", new Step() { public void run() throws Exception { readOnly.map(FileChannel.MapMode.READ_WRITE, 0, 1); } });
        expect("map private of input", new Step() { public void run() throws Exception { readOnly.map(FileChannel.MapMode.PRIVATE, 0, 1); } });
        expect("map of output", new Step() { public void run() throws Exception { writeOnly.map(FileChannel.MapMode.READ_ONLY, 0, 1); } });
        expect("read into read-only", new Step() { public void run() throws Exception { ch.read(ByteBuffer.allocate(4).asReadOnlyBuffer()); } });
        expect("negative position", new Step() { public void run() throws Exception { ch.position(-1); } });
        expect("negative read position", new Step() { public void run() throws Exception { ch.read(ByteBuffer.allocate(1), -1); } });
        expect("negative truncate", new Step() { public void run() throws Exception { ch.truncate(-1); } });
        expect("map negative size", new Step() { public void run() throws Exception { ch.map(FileChannel.MapMode.READ_ONLY, 0, -1); } });
        expect("map too large", new Step() { public void run() throws Exception { ch.map(FileChannel.MapMode.READ_ONLY, 0, 1L << 31); } });
        expect("transfer to closed", new Step() { public void run() throws Exception { ch.transferTo(0, 1, closed()); } });
        in.close();
        System.out.println("closing the stream closes its channel: " + inCh.isOpen());
        expect("read closed channel", new Step() { public void run() throws Exception { readOnly.read(ByteBuffer.allocate(1)); } });
        expect("size of closed channel", new Step() { public void run() throws Exception { readOnly.size(); } });
        writeOnly.close();

        // Appending.
        FileOutputStream appender = new FileOutputStream("b.bin", true);
        FileChannel appendCh = appender.getChannel();
        System.out.println("append position " + appendCh.position() + " size " + appendCh.size());
        appendCh.write(text("++", true));
        System.out.println("after append " + appendCh.position() + " " + file("b.bin"));
        appender.close();

        // Mappings.
        ch.truncate(0);
        ch.position(0);
        ch.write(text("mapped file contents", false));
        MappedByteBuffer ro = ch.map(FileChannel.MapMode.READ_ONLY, 7, 4);
        System.out.println("read-only map: cap " + ro.capacity() + " readOnly " + ro.isReadOnly() + " direct "
                + ro.isDirect() + " '" + string(ro) + "'");
        final MappedByteBuffer roFinal = ro;
        expect("put into read-only map", new Step() { public void run() { roFinal.put(0, (byte) 1); } });
        MappedByteBuffer rw = ch.map(FileChannel.MapMode.READ_WRITE, 16, 16);
        System.out.println("read-write map beyond the end: size " + ch.size() + " cap " + rw.capacity());
        rw.put(0, (byte) 'N').put(1, (byte) 'T');
        rw.position(4);
        rw.putInt(0x41424344);
        rw.order(ByteOrder.LITTLE_ENDIAN);
        rw.putInt(0x41424344);
        rw.putShort(12, (short) 0x5a59);
        rw.force();
        System.out.println("after writes through the map: " + file("a.bin"));
        System.out.println("map getInt little " + Integer.toHexString(rw.getInt(4)) + " big "
                + Integer.toHexString(rw.order(ByteOrder.BIG_ENDIAN).getInt(4)) + " getLong "
                + Long.toHexString(rw.getLong(4)));
        rw.position(4);
        ByteBuffer slice = rw.slice();
        slice.put(0, (byte) '!');
        System.out.println("slice cap " + slice.capacity() + " direct " + slice.isDirect() + " writes through: "
                + (char) rw.get(4));
        MappedByteBuffer priv = ch.map(FileChannel.MapMode.PRIVATE, 0, 6);
        priv.put(0, (byte) 'P');
        System.out.println("private map sees '" + (char) priv.get(0) + "', file " + file("a.bin"));
        MappedByteBuffer page = ch.map(FileChannel.MapMode.READ_WRITE, 4096 + 10, 100);
        page.put(99, (byte) 'E');
        System.out.println("map at 4106: size " + ch.size() + " last " + (char) page.get(99) + " loaded call ok "
                + (page.load() == page));

        // Locks.
        final FileLock lock = ch.lock(0, 10, false);
        System.out.println("lock valid " + lock.isValid() + " shared " + lock.isShared() + " overlaps 5 " + lock.overlaps(5, 1)
                + " channel " + (lock.channel() == ch));
        expect("overlapping lock", new Step() { public void run() throws Exception { ch.tryLock(5, 10, false); } });
        FileLock second = ch.tryLock(10, 5, true);
        System.out.println("adjacent lock " + (second != null));
        lock.release();
        System.out.println("released valid " + lock.isValid());
        FileLock again = ch.tryLock(0, 10, false);
        System.out.println("after release " + (again != null));

        // Closing the channel closes the file and its locks.
        ch.close();
        System.out.println("closed: open " + ch.isOpen() + " lock valid " + again.isValid());
        expect("raf read after channel close", new Step() { public void run() throws Exception { raf.read(); } });
        expect("position of closed", new Step() { public void run() throws Exception { ch.position(); } });
        expect("map of closed", new Step() { public void run() throws Exception { ch.map(FileChannel.MapMode.READ_ONLY, 0, 1); } });
        ch.close();
        System.out.println("mapping outlives the channel: " + (char) rw.get(0));
    }

    static WritableByteChannel closed() throws IOException {
        FileChannel c = new FileOutputStream("e.bin").getChannel();
        c.close();
        return c;
    }
}
