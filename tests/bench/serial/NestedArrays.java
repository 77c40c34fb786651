// Object streams of depth N: N nested one-element Object[], each array with a class descriptor
// of its own (as a writer that resets or a hand-made stream sends them), read back on a thread
// with a large stack. With the phase "none" only the stream is built, so that
// tools/bench_icount.sh can subtract start-up and building from the read.
// Usage: NestedArrays N [read|none]
import java.io.*;

public class NestedArrays {
    static byte[] stream(int depth) throws IOException {
        ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        DataOutputStream out = new DataOutputStream(bytes);
        long suid = ObjectStreamClass.lookup(Object[].class).getSerialVersionUID();
        out.writeShort(ObjectStreamConstants.STREAM_MAGIC);
        out.writeShort(ObjectStreamConstants.STREAM_VERSION);
        for (int i = 0; i < depth; i++) {
            out.writeByte(ObjectStreamConstants.TC_ARRAY);
            out.writeByte(ObjectStreamConstants.TC_CLASSDESC);
            out.writeUTF("[Ljava.lang.Object;");
            out.writeLong(suid);
            out.writeByte(ObjectStreamConstants.SC_SERIALIZABLE);
            out.writeShort(0);
            out.writeByte(ObjectStreamConstants.TC_ENDBLOCKDATA);
            out.writeByte(ObjectStreamConstants.TC_NULL);
            out.writeInt(1);
        }
        out.writeByte(ObjectStreamConstants.TC_NULL);
        out.flush();
        return bytes.toByteArray();
    }

    public static void main(String[] args) throws Exception {
        final int depth = Integer.parseInt(args[0]);
        final boolean read = args.length < 2 || args[1].equals("read");
        final byte[] data = stream(depth);
        final int[] found = new int[1];
        Thread reader = new Thread(null, new Runnable() {
            public void run() {
                try {
                    if (!read) return;
                    Object o = new ObjectInputStream(new ByteArrayInputStream(data)).readObject();
                    while (o != null) {
                        found[0]++;
                        o = ((Object[]) o)[0];
                    }
                } catch (Exception e) {
                    throw new RuntimeException(e);
                }
            }
        }, "reader", 512L << 20);
        long start = System.currentTimeMillis();
        reader.start();
        reader.join();
        System.out.println("depth " + depth + " read " + found[0] + " ms " + (System.currentTimeMillis() - start));
    }
}
