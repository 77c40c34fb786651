// Byte buffers, heap and direct: positions and limits, typed values in both orders, views,
// slices, duplicates, read-only copies, compaction, comparison and the buffer exceptions.
import java.nio.*;

public class Buffers {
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

    static String hex(ByteBuffer b) {
        StringBuilder text = new StringBuilder();
        for (int i = b.position(); i < b.limit(); i++) {
            text.append(String.format("%02x", b.get(i) & 0xFF));
        }
        return text.toString();
    }

    static void exercise(String kind, final ByteBuffer b) {
        System.out.println("== " + kind + " direct=" + b.isDirect() + " order=" + b.order() + " cap=" + b.capacity()
                + " pos=" + b.position() + " lim=" + b.limit() + " zero=" + (b.get(0) == 0 && b.get(31) == 0));
        b.putInt(0x01020304).putShort((short) -2).putChar('Z').putLong(0x1122334455667788L);
        b.putFloat(1.5f).putDouble(-0.25).put((byte) 0x7F);
        System.out.println("after puts pos=" + b.position() + " remaining=" + b.remaining());
        b.flip();
        System.out.println("big: " + hex(b));
        System.out.println("getInt=" + Integer.toHexString(b.getInt()) + " getShort=" + b.getShort() + " getChar="
                + b.getChar() + " getLong=" + Long.toHexString(b.getLong()) + " getFloat=" + b.getFloat()
                + " getDouble=" + b.getDouble() + " get=" + b.get());
        b.clear();
        b.order(ByteOrder.LITTLE_ENDIAN);
        b.putInt(0, 0x0A0B0C0D).putLong(4, -2L).putShort(12, (short) 0x1234).putChar(14, '\u00e9');
        b.putFloat(16, -3.0f).putDouble(20, 1e100);
        b.limit(28);
        System.out.println("little: " + hex(b));
        System.out.println("abs getInt=" + Integer.toHexString(b.getInt(0)) + " getLong=" + b.getLong(4)
                + " getShort=" + Integer.toHexString(b.getShort(12)) + " getChar=" + (int) b.getChar(14)
                + " getFloat=" + b.getFloat(16) + " getDouble=" + b.getDouble(20));
        b.order(ByteOrder.BIG_ENDIAN);
        System.out.println("read big: getInt=" + Integer.toHexString(b.getInt(0)));

        // Slices and duplicates share bytes and count from their own start.
        b.position(4).limit(12);
        ByteBuffer slice = b.slice();
        System.out.println("slice cap=" + slice.capacity() + " order=" + slice.order() + " first=" + slice.get(0)
                + " direct=" + slice.isDirect());
        slice.put(0, (byte) 0x55);
        System.out.println("through slice b[4]=" + b.get(4));
        ByteBuffer dup = b.duplicate();
        dup.position(6);
        System.out.println("dup pos=" + dup.position() + " b pos=" + b.position() + " lim=" + dup.limit());
        b.mark();
        b.get();
        b.reset();
        System.out.println("reset pos=" + b.position());

        final ByteBuffer ro = b.asReadOnlyBuffer();
        System.out.println("ro readOnly=" + ro.isReadOnly() + " hasArray=" + ro.hasArray() + " get=" + ro.get(5));
        expect("ro put", new Step() { public void run() { ro.put((byte) 1); } });
        expect("ro putInt", new Step() { public void run() { ro.putInt(0, 1); } });
        expect("ro array", new Step() { public void run() { ro.array(); } });
        expect("ro compact", new Step() { public void run() { ro.compact(); } });

        // Compaction moves the remaining bytes to the start.
        b.clear();
        for (int i = 0; i < 10; i++) {
            b.put(i, (byte) i);
        }
        b.position(3).limit(8);
        b.compact();
        b.flip();
        System.out.println("compacted " + hex(b) + " pos=" + b.position() + " lim=" + b.limit());

        // Views in either order.
        b.clear();
        b.order(ByteOrder.LITTLE_ENDIAN);
        IntBuffer ints = b.asIntBuffer();
        ints.put(0, 0x11223344).put(1, -1);
        System.out.println("int view cap=" + ints.capacity() + " order=" + ints.order() + " bytes=" + hex((ByteBuffer) b.duplicate().limit(8)));
        b.order(ByteOrder.BIG_ENDIAN);
        CharBuffer chars = b.asCharBuffer();
        chars.put("hi!");
        chars.flip();
        System.out.println("char view '" + chars + "' len=" + chars.length() + " charAt1=" + chars.charAt(1)
                + " sub=" + chars.subSequence(1, 3) + " bytes=" + hex((ByteBuffer) b.duplicate().limit(6)));
        ShortBuffer shorts = b.asShortBuffer();
        LongBuffer longs = b.asLongBuffer();
        FloatBuffer floats = b.asFloatBuffer();
        DoubleBuffer doubles = b.asDoubleBuffer();
        doubles.put(1, 2.5);
        floats.put(0, 0.5f);
        System.out.println("views short=" + shorts.get(0) + " long1=" + Long.toHexString(longs.get(1)) + " float="
                + floats.get(0) + " double1=" + doubles.get(1) + " caps " + shorts.capacity() + "," + longs.capacity()
                + "," + floats.capacity() + "," + doubles.capacity() + " direct=" + doubles.isDirect());
        final IntBuffer roInts = b.asReadOnlyBuffer().asIntBuffer();
        expect("ro view put", new Step() { public void run() { roInts.put(0, 1); } });

        // Limits of relative and absolute access.
        b.clear();
        b.position(30);
        expect("getInt at 30", new Step() { public void run() { b.getInt(); } });
        System.out.println("pos after failed get=" + b.position());
        expect("putLong at 30", new Step() { public void run() { b.putLong(1L); } });
        expect("get(32)", new Step() { public void run() { b.get(32); } });
        expect("getInt(29)", new Step() { public void run() { b.getInt(29); } });
        expect("get(-1)", new Step() { public void run() { b.get(-1); } });
        expect("position(33)", new Step() { public void run() { b.position(33); } });
        expect("limit(-1)", new Step() { public void run() { b.limit(-1); } });
        expect("reset unmarked", new Step() { public void run() { b.clear(); b.reset(); } });
        expect("bulk get 3 of 2", new Step() { public void run() { b.position(30); b.get(new byte[3]); } });
        expect("bulk put 3 of 2", new Step() { public void run() { b.position(30); b.put(new byte[3]); } });
        expect("bulk bad offset", new Step() { public void run() { b.clear(); b.get(new byte[4], 3, 2); } });
        expect("put self", new Step() { public void run() { b.put(b); } });
        expect("mark beyond limit", new Step() { public void run() { b.clear(); b.position(10).mark(); b.limit(5); b.reset(); } });
    }

    public static void main(String[] args) {
        exercise("heap", ByteBuffer.allocate(32));
        exercise("direct", ByteBuffer.allocateDirect(32));
        byte[] array = new byte[40];
        ByteBuffer wrapped = ByteBuffer.wrap(array, 4, 32).slice();
        exercise("wrapped slice", wrapped);
        System.out.println("arrayOffset=" + wrapped.arrayOffset() + " array same=" + (wrapped.array() == array)
                + " array[7]=" + array[7]);

        // Bulk copies between kinds.
        ByteBuffer heap = ByteBuffer.allocate(16);
        ByteBuffer direct = ByteBuffer.allocateDirect(16);
        for (int i = 0; i < 16; i++) {
            heap.put((byte) (i * 3));
        }
        heap.flip();
        direct.put(heap);
        direct.flip();
        ByteBuffer other = ByteBuffer.allocateDirect(16);
        other.put(direct);
        other.flip();
        byte[] out = new byte[16];
        other.get(out, 0, 16);
        System.out.println("copied " + out[0] + " " + out[5] + " " + out[15]);
        // Between views of one direct block, overlapping both ways.
        ByteBuffer block = ByteBuffer.allocateDirect(16);
        for (int i = 0; i < 16; i++) {
            block.put(i, (byte) i);
        }
        ByteBuffer up = block.duplicate();
        up.position(2);
        ByteBuffer low = block.duplicate();
        low.limit(10);
        up.put(low);
        ByteBuffer down = block.duplicate();
        ByteBuffer high = block.duplicate();
        high.position(12);
        down.put(high);
        StringBuilder bytes = new StringBuilder();
        for (int i = 0; i < 16; i++) {
            bytes.append(block.get(i)).append(' ');
        }
        System.out.println("overlapping moves " + bytes + "positions " + up.position() + " " + low.position() + " "
                + down.position() + " " + high.position());
        final ByteBuffer small = ByteBuffer.allocateDirect(2);
        final ByteBuffer readOnly = ByteBuffer.allocateDirect(4).asReadOnlyBuffer();
        expect("direct put overflow", new Step() { public void run() { small.put(ByteBuffer.allocateDirect(3)); } });
        expect("direct put into read-only", new Step() { public void run() { readOnly.put(ByteBuffer.allocateDirect(1)); } });
        expect("direct put of itself", new Step() { public void run() { small.put(small); } });
        heap.rewind();
        direct.rewind();
        System.out.println("equal=" + heap.equals(direct) + " cmp=" + heap.compareTo(direct) + " hash="
                + (heap.hashCode() == direct.hashCode()));
        direct.put(15, (byte) 0);
        System.out.println("after change equal=" + heap.equals(direct) + " cmp>0=" + (heap.compareTo(direct) > 0));
        System.out.println(heap + " " + direct);

        // Typed buffers of their own.
        IntBuffer ib = IntBuffer.allocate(4);
        ib.put(7).put(new int[] {8, 9});
        ib.flip();
        System.out.println("IntBuffer " + ib.get() + " rem=" + ib.remaining() + " order=" + ib.order() + " " + ib);
        CharBuffer cb = CharBuffer.wrap("hello world", 6, 11);
        System.out.println("CharBuffer wrap '" + cb + "' ro=" + cb.isReadOnly() + " pos=" + cb.position());
        CharBuffer target = CharBuffer.allocate(3);
        try {
            System.out.println("read " + cb.read(target) + " then '" + target.flip() + "'");
        } catch (java.io.IOException e) {
            System.out.println(e);
        }
        DoubleBuffer db = DoubleBuffer.wrap(new double[] {1, 2, 3});
        System.out.println("DoubleBuffer cmp=" + db.compareTo(DoubleBuffer.wrap(new double[] {1, 2, 4})) + " slice="
                + ((DoubleBuffer) db.position(1)).slice().get(0));
        expect("allocate(-1)", new Step() { public void run() { ByteBuffer.allocate(-1); } });
        expect("allocateDirect(-1)", new Step() { public void run() { ByteBuffer.allocateDirect(-1); } });
        expect("direct array", new Step() { public void run() { ByteBuffer.allocateDirect(1).array(); } });
        ByteBuffer empty = ByteBuffer.allocateDirect(0);
        System.out.println("empty direct cap=" + empty.capacity() + " remaining=" + empty.hasRemaining());
        System.out.println("native order " + ByteOrder.nativeOrder());
    }
}
