import java.io.IOException;
import java.io.InputStream;
import java.util.jar.JarFile;
import java.util.zip.ZipEntry;

// A program's own class loader defines classes from a JAR's bytes, links and runs them: two
// loaders make two classes of one name with their own statics, the linked helper comes from
// the defining loader, system classes from the parent; a wrong name and a second definition
// are refused.
public class OwnLoaders {
    static String fixture(String name) {
        return System.getenv("QUIRN_TEST_BIN") + "/java_tests/jar-fixtures/" + name;
    }

    static class JarLoader extends ClassLoader {
        private final JarFile jar;
        int defined;

        JarLoader(JarFile jar) {
            this.jar = jar;
        }

        byte[] bytes(String entryName) throws IOException {
            ZipEntry entry = jar.getEntry(entryName);
            if (entry == null) {
                return null;
            }
            InputStream in = jar.getInputStream(entry);
            byte[] data = new byte[(int) entry.getSize()];
            for (int done = 0; done < data.length;) {
                done += in.read(data, done, data.length - done);
            }
            in.close();
            return data;
        }

        protected Class<?> findClass(String name) throws ClassNotFoundException {
            try {
                byte[] data = bytes(name.replace('.', '/') + ".class");
                if (data == null) {
                    throw new ClassNotFoundException(name);
                }
                defined++;
                return defineClass(name, data, 0, data.length);
            } catch (IOException e) {
                throw new ClassNotFoundException(name);
            }
        }

        Class<?> defineAs(String name, String entryName) throws IOException {
            byte[] data = bytes(entryName);
            return defineClass(name, data, 0, data.length);
        }
    }

    public static void main(String[] args) throws Exception {
        JarFile jar = new JarFile(fixture("app.jar"));
        JarLoader first = new JarLoader(jar);
        JarLoader second = new JarLoader(jar);

        Class<?> a = first.loadClass("q.Greeter");
        Class<?> b = second.loadClass("q.Greeter");
        System.out.println(a.getName() + " " + b.getName() + " same class " + (a == b));
        System.out.println("loaded again " + (first.loadClass("q.Greeter") == a));
        Runnable one = (Runnable) a.newInstance();
        one.run();
        one.run();
        ((Runnable) a.newInstance()).run();
        Runnable two = (Runnable) b.newInstance();
        two.run();
        System.out.println(one + ", " + two);
        // Each loader defined Greeter and, when Greeter ran, the Helper it links to.
        System.out.println("defined " + first.defined + " " + second.defined);
        System.out.println("helper loaded again " + (first.loadClass("q.Helper") == first.loadClass("q.Helper")));
        System.out.println("String from the parent " + (first.loadClass("java.lang.String") == String.class));
        System.out.println("this class from the parent " + (first.loadClass("OwnLoaders") == OwnLoaders.class));

        try {
            first.loadClass("q.Missing");
        } catch (ClassNotFoundException e) {
            System.out.println("missing: ClassNotFoundException " + e.getMessage());
        }
        try {
            new JarLoader(jar).defineAs("q.Other", "q/Helper.class");
            System.out.println("defined under a wrong name");
        } catch (NoClassDefFoundError e) {
            System.out.println("wrong name: NoClassDefFoundError");
        }
        try {
            first.defineAs("q.Greeter", "q/Greeter.class");
            System.out.println("defined twice");
        } catch (LinkageError e) {
            System.out.println("second definition: LinkageError");
        }
        jar.close();
    }
}
