import java.lang.reflect.InvocationTargetException;
import java.lang.reflect.Method;
import java.net.URL;
import java.net.URLClassLoader;

// Eight threads resolve and initialise the same 200 classes of one URLClassLoader at once, first
// all in the same order, then each in its own: every initialiser runs exactly once, the one that
// throws reports ExceptionInInitializerError to the first thread that meets it and
// NoClassDefFoundError to every later attempt, and every other class gives its value.
public class ClassLock {
    static final int THREADS = 8;
    static final int CLASSES = 200;
    static final int FAILING = 113;

    // Strides prime to 200: each thread meets every class, in its own order.
    static final int[] STRIDES = {1, 3, 7, 9, 11, 13, 17, 19};
    static Method touch;
    static final Object gate = new Object();
    static int ready;
    static boolean go;
    static final int[] initErrors = new int[1];
    static final int[] noClassDefs = new int[1];
    static final int[] wrongValues = new int[1];
    static final int[] others = new int[1];
    static final boolean[] eiieAfterNcdfe = new boolean[1];

    static int expected(int id) {
        int following = (id + 1) % CLASSES;
        if (following == FAILING) following = (following + 1) % CLASSES;
        return id * 3 + following * 3;
    }

    static class Worker extends Thread {
        final int seed;

        Worker(int seed) {
            super("worker-" + seed);
            this.seed = seed;
        }

        public void run() {
            synchronized (gate) {
                ready++;
                gate.notifyAll();
                while (!go) {
                    try {
                        gate.wait();
                    } catch (InterruptedException e) {
                        return;
                    }
                }
            }
            boolean sawNoClassDef = false;
            for (int round = 0; round < 2; round++) {
                for (int n = 0; n < CLASSES; n++) {
                    // First all threads in the same order, meeting on every class at once, then
                    // each in its own.
                    int id = round == 0 ? n : (n * STRIDES[seed] + seed * 25) % CLASSES;
                    try {
                        int value = ((Integer) touch.invoke(null, new Object[] {Integer.valueOf(id)})).intValue();
                        if (value != expected(id)) count(wrongValues);
                    } catch (InvocationTargetException e) {
                        Throwable cause = e.getCause();
                        if (id == FAILING && cause instanceof ExceptionInInitializerError) {
                            if (sawNoClassDef) {
                                synchronized (eiieAfterNcdfe) {
                                    eiieAfterNcdfe[0] = true;
                                }
                            }
                            count(initErrors);
                        } else if (id == FAILING && cause instanceof NoClassDefFoundError) {
                            sawNoClassDef = true;
                            count(noClassDefs);
                        } else {
                            System.out.println(getName() + " class " + id + ": " + cause);
                            count(others);
                        }
                    } catch (Exception e) {
                        System.out.println(getName() + " class " + id + ": " + e);
                        count(others);
                    }
                }
            }
        }
    }

    static void count(int[] counter) {
        synchronized (counter) {
            counter[0]++;
        }
    }

    public static void main(String[] args) throws Exception {
        URL directory = new URL("file:" + System.getenv("QUIRN_TEST_BIN") + "/java_tests/semantics-fixtures/lock/");
        URLClassLoader loader = new URLClassLoader(new URL[] {directory}, null);
        Class<?> driver = Class.forName("cl.Driver", false, loader);
        touch = driver.getMethod("touch", new Class[] {int.class});
        Worker[] workers = new Worker[THREADS];
        for (int i = 0; i < THREADS; i++) {
            workers[i] = new Worker(i);
        }
        for (int i = 0; i < THREADS; i++) {
            workers[i].start();
        }
        synchronized (gate) {
            while (ready < THREADS) {
                gate.wait();
            }
            go = true;
            gate.notifyAll();
        }
        for (int i = 0; i < THREADS; i++) {
            workers[i].join();
        }
        int[] counts = (int[]) Class.forName("cl.Hits", false, loader).getMethod("counts").invoke(null);
        int once = 0;
        for (int i = 0; i < CLASSES; i++) {
            if (counts[i] == 1) {
                once++;
            } else {
                System.out.println("class " + i + " initialised " + counts[i] + " times");
            }
        }
        System.out.println("initialised exactly once: " + once + " of " + CLASSES);
        System.out.println("ExceptionInInitializerError: " + initErrors[0]);
        System.out.println("NoClassDefFoundError: " + noClassDefs[0]);
        System.out.println("ExceptionInInitializerError after NoClassDefFoundError: " + eiieAfterNcdfe[0]);
        System.out.println("wrong values: " + wrongValues[0] + ", other failures: " + others[0]);
    }
}
