// Interface call sites that see many receivers: one site alternating between classes whose
// interface tables hold the method at different places (and, in one, a method of the same name
// with another descriptor first), classes that inherit or override the implementation, the
// same class file defined by two class loaders, and four threads running one site at once.
import java.io.ByteArrayOutputStream;
import java.io.InputStream;

public class InterfaceSites {
    public interface Sized {
        int size();
    }

    interface Measured {
        int size(int scale);

        int weight();
    }

    interface Labelled extends Sized {
        String label();
    }

    static class Box implements Sized {
        public int size() {
            return 3;
        }
    }

    // Measured's two methods come before Sized.size() in this class's table.
    static class Crate implements Measured, Sized {
        public int size(int scale) {
            return 100 * scale;
        }

        public int weight() {
            return 40;
        }

        public int size() {
            return 7;
        }
    }

    // Inherits Crate's table, overrides the one method.
    static class BigCrate extends Crate {
        public int size() {
            return 70;
        }
    }

    // Inherits the implementation unchanged.
    static class PlainCrate extends Crate {
    }

    abstract static class Base implements Labelled {
        public int size() {
            return label().length();
        }
    }

    static class Tag extends Base {
        public String label() {
            return "tag";
        }
    }

    static int sizeOf(Sized s) {
        return s.size();
    }

    static int scaledOf(Measured m, int scale) {
        return m.size(scale) + m.weight();
    }

    // Defines the class file of Loaded itself, so each loader makes a class of its own that
    // implements the Sized this program loaded.
    static class OwnLoader extends ClassLoader {
        private final String name;

        OwnLoader(String name) {
            this.name = name;
        }

        protected synchronized Class<?> loadClass(String className, boolean resolve) throws ClassNotFoundException {
            if (!className.equals(name)) return super.loadClass(className, resolve);
            Class<?> done = findLoadedClass(className);
            if (done != null) return done;
            try {
                InputStream in = InterfaceSites.class.getResourceAsStream("/" + className.replace('.', '/') + ".class");
                ByteArrayOutputStream bytes = new ByteArrayOutputStream();
                byte[] buffer = new byte[4096];
                for (int n; (n = in.read(buffer)) > 0;) bytes.write(buffer, 0, n);
                in.close();
                byte[] code = bytes.toByteArray();
                return defineClass(className, code, 0, code.length);
            } catch (java.io.IOException e) {
                throw new ClassNotFoundException(className, e);
            }
        }
    }

    public static class Loaded implements Sized {
        static int made;
        final int id;

        public Loaded() {
            id = ++made;
        }

        public int size() {
            return 1000 * id;
        }
    }

    public static void main(String[] args) throws Exception {
        Sized[] receivers = {new Box(), new Crate(), new BigCrate(), new PlainCrate(), new Tag(), new Box()};
        // Every order of neighbours at one site, several rounds each (the site is quickened
        // after its first run, the slot refilled on every change of table).
        StringBuilder seen = new StringBuilder();
        long total = 0;
        for (int round = 0; round < 3; round++) {
            for (int i = 0; i < receivers.length; i++) {
                for (int j = 0; j < receivers.length; j++) {
                    int a = sizeOf(receivers[i]);
                    int b = sizeOf(receivers[j]);
                    total += a * 31 + b;
                    if (round == 0 && j == (i + 1) % receivers.length) seen.append(a).append(',').append(b).append(' ');
                }
            }
        }
        System.out.println("pairs: " + seen.toString().trim());
        System.out.println("total: " + total);

        // The same descriptor through two interfaces, and the other size at its own site.
        Measured[] measured = {new Crate(), new BigCrate(), new PlainCrate()};
        for (int i = 0; i < 6; i++) {
            Measured m = measured[i % 3];
            System.out.println(m.getClass().getName() + ": scaled " + scaledOf(m, i) + ", size " + sizeOf((Sized) m));
        }

        // Through the subinterface and through the superinterface at two sites.
        Labelled tag = new Tag();
        System.out.println("label " + tag.label() + ", size " + tag.size() + ", as Sized " + sizeOf(tag));

        // Two loaders, one class file: two classes implementing the same Sized, alternating with
        // the program's own classes at one site.
        String loadedName = Loaded.class.getName();
        Class<?> first = new OwnLoader(loadedName).loadClass(loadedName);
        Class<?> second = new OwnLoader(loadedName).loadClass(loadedName);
        System.out.println("distinct classes: " + (first != second && first != Loaded.class) + ", same interface: "
                + (Sized.class.isAssignableFrom(first) && Sized.class.isAssignableFrom(second)));
        Sized[] mixed = {(Sized) first.newInstance(), new Box(), (Sized) second.newInstance(), new Crate(),
            (Sized) second.newInstance(), new Loaded()};
        StringBuilder sizes = new StringBuilder();
        for (int round = 0; round < 2; round++) {
            for (int i = 0; i < mixed.length; i++) sizes.append(sizeOf(mixed[i])).append(' ');
        }
        System.out.println("mixed: " + sizes.toString().trim());

        // Four threads through one site, each on its own rotation of the receivers.
        final Sized[] shared = {new Box(), new Crate(), new BigCrate(), new Tag(), (Sized) first.newInstance()};
        final long[] sums = new long[4];
        Thread[] threads = new Thread[4];
        for (int t = 0; t < threads.length; t++) {
            final int slot = t;
            threads[t] = new Thread() {
                public void run() {
                    long sum = 0;
                    for (int i = 0; i < 4000 + slot; i++) sum += sizeOf(shared[(i * (slot + 1)) % shared.length]);
                    sums[slot] = sum;
                }
            };
            threads[t].start();
        }
        for (Thread t : threads) t.join();
        for (int t = 0; t < threads.length; t++) System.out.println("thread " + t + ": " + sums[t]);
    }
}
