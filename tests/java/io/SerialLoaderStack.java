import java.io.*;
import java.lang.reflect.Constructor;

// An object stream resolves each class descriptor through the class loader of the innermost
// method on the stack whose class a program's own loader defined, however deep the stream
// nests and wherever the first descriptor of a call is met: from a class of the application,
// from a reader of another loader, inside a readObject that hands the stream to another
// loader's code (and after it returns), in a second stream opened there, and through a
// stream subclass of another loader that overrides resolveClass. The classes named
// SerialLoaderStack$O* exist twice: the application's, and the copies the loader Own defines.
public class SerialLoaderStack {
    static final int DEPTH = 1000;

    static class Own extends ClassLoader {
        protected synchronized Class<?> loadClass(String name, boolean resolve) throws ClassNotFoundException {
            if (!name.startsWith("SerialLoaderStack$O")) return super.loadClass(name, resolve);
            Class<?> c = findLoadedClass(name);
            if (c == null) {
                try {
                    byte[] b = readAll(SerialLoaderStack.class.getResourceAsStream("/" + name + ".class"));
                    c = defineClass(name, b, 0, b.length);
                } catch (IOException e) {
                    throw new ClassNotFoundException(name, e);
                }
            }
            return c;
        }
    }

    static byte[] readAll(InputStream in) throws IOException {
        ByteArrayOutputStream out = new ByteArrayOutputStream();
        byte[] buffer = new byte[4096];
        for (int n; (n = in.read(buffer)) > 0;) out.write(buffer, 0, n);
        in.close();
        return out.toByteArray();
    }

    public interface Hook {
        Object read(ObjectInputStream in) throws Exception;
    }

    public static class OPlug implements Serializable {
        private static final long serialVersionUID = 1L;
    }

    public static class OPlugA extends OPlug {
        private static final long serialVersionUID = 1L;
    }

    public static class OPlugB extends OPlug {
        private static final long serialVersionUID = 1L;
    }

    public static class OPlugC extends OPlug {
        private static final long serialVersionUID = 1L;
    }

    public static class OPlugD extends OPlug {
        private static final long serialVersionUID = 1L;
    }

    public static class OPlugE extends OPlug {
        private static final long serialVersionUID = 1L;
    }

    // Run from the own loader: reads a whole stream.
    public static class OReader {
        public static Object read(byte[] data) throws Exception {
            return new ObjectInputStream(new ByteArrayInputStream(data)).readObject();
        }
    }

    // Run from the own loader inside Outer.readObject: an object of the outer stream, then one
    // of a second stream whose bytes the outer stream carries.
    public static class OHook implements Hook {
        public Object read(ObjectInputStream in) throws Exception {
            Object first = in.readObject();
            byte[] bytes = (byte[]) in.readObject();
            Object second = new ObjectInputStream(new ByteArrayInputStream(bytes)).readObject();
            return new Object[] {first, second};
        }
    }

    // A stream subclass of the own loader whose resolveClass only calls the inherited one.
    public static class OStream extends ObjectInputStream {
        public OStream(byte[] data) throws IOException {
            super(new ByteArrayInputStream(data));
        }

        protected Class<?> resolveClass(ObjectStreamClass desc) throws IOException, ClassNotFoundException {
            return super.resolveClass(desc);
        }
    }

    static class Outer implements Serializable {
        static Hook hook;
        Object field;
        transient Object inner;
        transient Object after;
        transient Object[] hooked;
        transient byte[] second;

        private void writeObject(ObjectOutputStream out) throws IOException {
            out.defaultWriteObject();
            out.writeObject(inner);
            out.writeObject(second);
            out.writeObject(after);
        }

        private void readObject(ObjectInputStream in) throws Exception {
            in.defaultReadObject();
            hooked = (Object[]) hook.read(in);
            after = in.readObject();
        }
    }

    static Own own = new Own();

    static String who(Object o) {
        if (o == null) return "null";
        return o.getClass().getName().substring("SerialLoaderStack$".length()) + " "
                + (o.getClass().getClassLoader() == own ? "own" : "app");
    }

    static Object nest(Object bottom, int depth) {
        Object o = bottom;
        for (int i = 0; i < depth; i++) o = new Object[] {o};
        return o;
    }

    static Object bottom(Object o) {
        int depth = 0;
        while (o instanceof Object[]) {
            o = ((Object[]) o)[0];
            depth++;
        }
        return depth + " " + who(o);
    }

    static byte[] write(Object o) throws IOException {
        ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        ObjectOutputStream out = new ObjectOutputStream(bytes);
        out.writeObject(o);
        out.close();
        return bytes.toByteArray();
    }

    // depth nested one-element Object[], each with a class descriptor of its own, around an
    // OPlug: every level resolves a class.
    static byte[] freshNest(int depth) throws IOException {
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
        out.writeByte(ObjectStreamConstants.TC_OBJECT);
        out.writeByte(ObjectStreamConstants.TC_CLASSDESC);
        out.writeUTF(OPlug.class.getName());
        out.writeLong(1L);
        out.writeByte(ObjectStreamConstants.SC_SERIALIZABLE);
        out.writeShort(0);
        out.writeByte(ObjectStreamConstants.TC_ENDBLOCKDATA);
        out.writeByte(ObjectStreamConstants.TC_NULL);
        out.flush();
        return bytes.toByteArray();
    }

    static void run() throws Exception {
        Class<?> reader = own.loadClass("SerialLoaderStack$OReader");
        java.lang.reflect.Method read = reader.getMethod("read", byte[].class);
        Constructor<?> stream = own.loadClass("SerialLoaderStack$OStream").getConstructor(byte[].class);

        byte[] fresh = freshNest(DEPTH);
        System.out.println("fresh, from the application: " + bottom(new ObjectInputStream(new ByteArrayInputStream(fresh)).readObject()));
        System.out.println("fresh, from the own reader: " + bottom(read.invoke(null, fresh)));
        System.out.println("fresh, own subclass: " + bottom(((ObjectInputStream) stream.newInstance(fresh)).readObject()));
        System.out.println("fresh, from the application again: " + bottom(new ObjectInputStream(new ByteArrayInputStream(fresh)).readObject()));

        Outer outer = new Outer();
        outer.field = nest(new OPlugE(), DEPTH);
        outer.inner = nest(new OPlugA(), DEPTH);
        outer.second = write(nest(new OPlugD(), DEPTH));
        outer.after = nest(new OPlugB(), DEPTH);
        byte[] graph = write(new Object[] {nest(outer, DEPTH), new OPlugC()});
        Outer.hook = (Hook) own.loadClass("SerialLoaderStack$OHook").newInstance();
        for (int round = 0; round < 2; round++) {
            Object[] back = (Object[]) new ObjectInputStream(new ByteArrayInputStream(graph)).readObject();
            Object o = back[0];
            while (o instanceof Object[]) o = ((Object[]) o)[0];
            Outer got = (Outer) o;
            System.out.println("outer " + (got.getClass() == Outer.class));
            System.out.println("  default field: " + bottom(got.field));
            System.out.println("  in the hook: " + bottom(got.hooked[0]));
            System.out.println("  second stream in the hook: " + bottom(got.hooked[1]));
            System.out.println("  after the hook: " + bottom(got.after));
            System.out.println("  after the outer object: " + bottom(back[1]));
        }
    }

    public static void main(String[] args) throws Exception {
        final Throwable[] failure = new Throwable[1];
        Thread t = new Thread(null, new Runnable() {
            public void run() {
                try {
                    SerialLoaderStack.run();
                } catch (Throwable e) {
                    failure[0] = e;
                }
            }
        }, "deep", 256L << 20);
        t.start();
        t.join();
        if (failure[0] != null) failure[0].printStackTrace(System.out);
    }
}
