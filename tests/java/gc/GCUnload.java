import java.io.File;
import java.io.FileInputStream;
import java.io.IOException;

// A class defined by a program's own loader, used and then dropped with its loader, is
// unloaded by a later collection; classes of the class path stay.
public class GCUnload {
    static class OwnLoader extends ClassLoader {
        protected Class<?> loadClass(String name, boolean resolve) throws ClassNotFoundException {
            if (!name.equals("GCUnload$Unloadee")) {
                return super.loadClass(name, resolve);
            }
            try {
                String path = System.getProperty("java.class.path") + File.separator + "GCUnload$Unloadee.class";
                FileInputStream in = new FileInputStream(path);
                byte[] data = new byte[in.available()];
                for (int done = 0; done < data.length;) {
                    done += in.read(data, done, data.length - done);
                }
                in.close();
                return defineClass(name, data, 0, data.length);
            } catch (IOException e) {
                throw new ClassNotFoundException(name);
            }
        }
    }

    static int useOnce() throws Exception {
        OwnLoader loader = new OwnLoader();
        Class<?> own = loader.loadClass("GCUnload$Unloadee");
        Runnable task = (Runnable) own.newInstance();
        task.run();
        return own == Unloadee.class ? 1 : 0;
    }

    public static void main(String[] args) throws Exception {
        System.out.println("same class as the class path's: " + (useOnce() == 1));
        // System.gc() collects only when a collection is due; runFinalization always does.
        Runtime.getRuntime().runFinalization();
        new Unloadee().run();
        System.out.println("done");
    }

    // Loaded twice: once by its own loader, which is then dropped, once from the class path.
    public static class Unloadee implements Runnable {
        static int runs;

        public void run() {
            runs++;
            System.out.println("Unloadee ran " + runs);
        }
    }
}
