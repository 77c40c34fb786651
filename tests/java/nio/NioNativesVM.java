// expected: vm
// cwd: scratch
// The private natives of direct buffers and file channels, reached by reflection, at the
// edges the buffer classes never pass them: mapping arithmetic, growing and cut regions, a
// 0-byte write, signed bytes, overlapping moves; released memory refused afterwards.
import java.io.*;
import java.lang.reflect.*;
import java.nio.*;
import java.nio.channels.*;

public class NioNativesVM {
    static Class<?> direct;
    static Class<?> channelClass;

    static Method method(Class<?> c, String name, Class<?>... types) throws Exception {
        Method m = c.getDeclaredMethod(name, types);
        m.setAccessible(true);
        return m;
    }

    static long field(Object o, String name) throws Exception {
        Field f = direct.getDeclaredField(name);
        f.setAccessible(true);
        return f.getLong(o);
    }

    static Object call(Method m, Object target, Object... args) throws Exception {
        try {
            return m.invoke(target, args);
        } catch (InvocationTargetException e) {
            return e.getCause().getClass().getName();
        }
    }

    static MappedByteBuffer map(FileChannel ch, boolean readOnly, boolean copy, long position, long size)
            throws Exception {
        Object result = call(method(channelClass, "nativeMap", boolean.class, boolean.class, long.class, long.class),
                ch, readOnly, copy, position, size);
        if (result instanceof String) {
            System.out.println("nativeMap threw " + result);
            return null;
        }
        return (MappedByteBuffer) result;
    }

    static String describe(MappedByteBuffer b) throws Exception {
        if (b == null) {
            return "null";
        }
        long address = field(b, "address");
        long raw = field(b, "rawAddress");
        return "cap " + b.capacity() + " lead " + (address - raw) + " page-aligned " + (raw % 4096 == 0)
                + " readOnly " + b.isReadOnly();
    }

    public static void main(String[] args) throws Exception {
        direct = Class.forName("java.nio.DirectByteBuffer");
        channelClass = Class.forName("norq.nio.channels.FileChannelImpl");

        // Raw memory.
        ByteBuffer buffer = ByteBuffer.allocateDirect(16);
        long address = field(buffer, "address");
        System.out.println("allocated: rawAddress is address " + (field(buffer, "rawAddress") == address)
                + ", nonzero " + (address != 0));
        buffer.put(3, (byte) 0xFF);
        Method getMem = method(direct, "getMem", long.class, int.class);
        System.out.println("getMem of 0xFF: " + call(getMem, null, address, 3));
        Method addrOfMem = method(direct, "addrOfMem", long.class, int.class);
        long moved = (Long) call(addrOfMem, null, address, 16);
        System.out.println("addrOfMem +16: " + (moved - address) + " high word " + (moved >>> 32));
        for (int i = 0; i < 8; i++) {
            buffer.put(i, (byte) (i + 1));
        }
        Method moveMem = method(direct, "moveMem", long.class, int.class, int.class, int.class);
        call(moveMem, null, address, 2, 0, 5);
        StringBuilder bytes = new StringBuilder();
        for (int i = 0; i < 8; i++) {
            bytes.append(buffer.get(i));
        }
        System.out.println("moveMem 0..5 to 2: " + bytes);
        System.out.println("slice address: +" + (field(((ByteBuffer) buffer.position(5)).slice(), "address") - address)
                + " rawAddress " + field(buffer.slice(), "rawAddress"));

        Class<?> mapped = Class.forName("java.nio.MappedByteBuffer");
        System.out.println("nativeIsLoaded: " + call(method(mapped, "nativeIsLoaded", long.class, int.class), null, address, 16));
        System.out.println("nativeLoad: " + call(method(mapped, "nativeLoad", long.class, int.class), null, address, 16));

        // Mapping arithmetic.
        RandomAccessFile raf = new RandomAccessFile("big.bin", "rw");
        raf.setLength(8192);
        FileChannel ch = raf.getChannel();
        System.out.println("0 bytes at 0: " + describe(map(ch, true, false, 0, 0)));
        MappedByteBuffer inPage = map(ch, true, false, 4096 + 10, 100);
        System.out.println("100 bytes at 4106: " + describe(inPage));
        System.out.println("at the length: " + describe(map(ch, true, false, 8192, 10)));
        System.out.println("past the length: " + describe(map(ch, true, false, 9000, 0)));
        System.out.println("cut to the end: " + describe(map(ch, true, false, 8000, 1000)));
        System.out.println("size 2^31: " + describe(map(ch, true, false, 0, 1L << 31)));

        RandomAccessFile empty = new RandomAccessFile("empty.bin", "rw");
        MappedByteBuffer grown = map(empty.getChannel(), false, false, 100, 10);
        System.out.println("writable 10 at 100 of an empty file: " + describe(grown) + ", file " + empty.length()
                + " bytes, byte 109 = " + grown.get(9));
        grown.put(0, (byte) 'A');
        grown.force();
        empty.seek(100);
        System.out.println("written through the map: " + (char) empty.read());
        MappedByteBuffer priv = map(empty.getChannel(), false, true, 0, 110);
        priv.put(100, (byte) 'B');
        empty.seek(100);
        System.out.println("private: buffer " + (char) priv.get(100) + " file " + (char) empty.read() + " readOnly "
                + priv.isReadOnly());

        Method nativeWrite = method(channelClass, "nativeWrite", byte[].class, int.class, int.class);
        System.out.println("nativeWrite of 0 bytes: " + call(nativeWrite, ch, new byte[4], 0, 0));

        // Release once; views and later uses refuse.
        Method unmap = method(channelClass, "nativeUnmap", Buffer.class);
        final ByteBuffer view = inPage.slice();
        call(unmap, ch, inPage);
        call(unmap, ch, inPage);
        System.out.println("unmapped get: " + call(method(ByteBuffer.class, "get", int.class), inPage, 0));
        System.out.println("view of unmapped get: " + call(method(ByteBuffer.class, "get", int.class), view, 0));
        System.out.println("unmapped force: " + call(method(MappedByteBuffer.class, "force"), inPage));
        System.out.println("unmap null: " + call(unmap, ch, (Object) null));
        ByteBuffer heap = ByteBuffer.allocate(4);
        System.out.println("unmap heap: " + call(unmap, ch, heap) + " still usable " + heap.put(0, (byte) 1).get(0));
        ByteBuffer block = ByteBuffer.allocateDirect(64);
        ByteBuffer blockView = block.duplicate();
        call(unmap, ch, blockView);
        System.out.println("freed through a view: " + call(method(ByteBuffer.class, "get", int.class), block, 0));
        // The direct-buffer file natives: released memory, regions beyond the capacity, null.
        Method readDirect = method(channelClass, "nativeReadDirect", ByteBuffer.class, int.class, int.class);
        Method writeDirect = method(channelClass, "nativeWriteDirect", ByteBuffer.class, int.class, int.class);
        ByteBuffer live = ByteBuffer.allocateDirect(8);
        System.out.println("direct natives: released read " + call(readDirect, ch, block, 0, 4) + " released write "
                + call(writeDirect, ch, view, 0, 4) + " beyond " + call(readDirect, ch, live, 6, 3) + " negative "
                + call(writeDirect, ch, live, -1, 2) + " null " + call(readDirect, ch, null, 0, 1) + " none "
                + call(readDirect, ch, live, 8, 0));

        // The channel's closed-descriptor checks.
        raf.close();
        System.out.println("nativeWrite closed: " + call(nativeWrite, ch, new byte[4], 0, 4));
        System.out.println("nativeSize closed: " + call(method(channelClass, "nativeSize"), ch));
        System.out.println("nativeMap closed: " + describe(map(ch, true, false, 0, 1)));
        empty.close();
    }
}
