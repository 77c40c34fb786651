// Field access through reflection: widening on set, the typed getters and setters, receivers,
// final fields and stores of the wrong type.
import java.lang.reflect.Field;

public class ReflectFields {
    public int i = 1;
    public long l = 2;
    public byte b = 3;
    public short s = 4;
    public char c = 'c';
    public boolean z = true;
    public float f = 1.5f;
    public double d = 2.5;
    public Object o;
    public Integer boxed = Integer.valueOf(9);
    public final int fixed = 10;
    public static int counter = 11;
    public static final int CONSTANT = 12;

    static class Other {
        public int i = 99;
    }

    interface Attempt {
        void run() throws Exception;
    }

    static void attempt(String what, Attempt body) {
        try {
            body.run();
            System.out.println(what + ": ok");
        } catch (Exception e) {
            System.out.println(what + ": " + e.getClass().getName());
        }
    }

    public static void main(String[] args) throws Exception {
        final ReflectFields r = new ReflectFields();
        final Class<?> k = ReflectFields.class;
        final Field fi = k.getField("i");
        final Field fl = k.getField("l");
        final Field fb = k.getField("b");
        final Field fs = k.getField("s");
        final Field fc = k.getField("c");
        final Field fo = k.getField("o");
        final Field fboxed = k.getField("boxed");

        System.out.println("get: " + fi.get(r) + " " + fl.get(r) + " " + fb.get(r) + " " + fs.get(r) + " "
                + fc.get(r) + " " + k.getField("z").get(r) + " " + k.getField("f").get(r) + " "
                + k.getField("d").get(r));
        System.out.println("types: " + fi.getType() + " " + fo.getType().getName() + " "
                + k.getField("z").getType());

        attempt("Integer into long", new Attempt() {
            public void run() throws Exception {
                fl.set(r, Integer.valueOf(40));
                System.out.println("  l=" + r.l);
            }
        });
        attempt("String into long", new Attempt() {
            public void run() throws Exception {
                fl.set(r, "x");
            }
        });
        attempt("Long into int", new Attempt() {
            public void run() throws Exception {
                fi.set(r, Long.valueOf(5));
            }
        });
        attempt("null into int", new Attempt() {
            public void run() throws Exception {
                fi.set(r, null);
            }
        });
        attempt("Character into int", new Attempt() {
            public void run() throws Exception {
                fi.set(r, Character.valueOf('A'));
                System.out.println("  i=" + r.i);
            }
        });
        attempt("Integer into Object", new Attempt() {
            public void run() throws Exception {
                fo.set(r, Integer.valueOf(7));
                System.out.println("  o=" + r.o + " " + r.o.getClass().getName());
            }
        });
        attempt("String into Integer", new Attempt() {
            public void run() throws Exception {
                fboxed.set(r, "not a number");
            }
        });
        System.out.println("boxed after refused store: " + r.boxed);

        // Typed getters: widening only.
        attempt("getInt on byte", new Attempt() {
            public void run() throws Exception {
                System.out.println("  " + fb.getInt(r));
            }
        });
        attempt("getInt on char", new Attempt() {
            public void run() throws Exception {
                System.out.println("  " + fc.getInt(r));
            }
        });
        attempt("getShort on char", new Attempt() {
            public void run() throws Exception {
                fc.getShort(r);
            }
        });
        attempt("getLong on int", new Attempt() {
            public void run() throws Exception {
                System.out.println("  " + fi.getLong(r));
            }
        });
        attempt("getDouble on long", new Attempt() {
            public void run() throws Exception {
                System.out.println("  " + fl.getDouble(r));
            }
        });
        attempt("getInt on long", new Attempt() {
            public void run() throws Exception {
                fl.getInt(r);
            }
        });
        attempt("getBoolean on int", new Attempt() {
            public void run() throws Exception {
                fi.getBoolean(r);
            }
        });
        // Typed setters: the value must widen to the field's type.
        attempt("setByte on int", new Attempt() {
            public void run() throws Exception {
                fi.setByte(r, (byte) -3);
                System.out.println("  i=" + r.i);
            }
        });
        attempt("setInt on byte", new Attempt() {
            public void run() throws Exception {
                fb.setInt(r, 1);
            }
        });
        attempt("setChar on long", new Attempt() {
            public void run() throws Exception {
                fl.setChar(r, 'B');
                System.out.println("  l=" + r.l);
            }
        });
        attempt("setShort on char", new Attempt() {
            public void run() throws Exception {
                fc.setShort(r, (short) 1);
            }
        });
        attempt("setFloat on double", new Attempt() {
            public void run() throws Exception {
                k.getField("d").setFloat(r, 0.25f);
                System.out.println("  d=" + r.d);
            }
        });
        attempt("setInt on Object", new Attempt() {
            public void run() throws Exception {
                fo.setInt(r, 3);
            }
        });

        // Receivers.
        attempt("get with unrelated receiver", new Attempt() {
            public void run() throws Exception {
                fi.get(new Other());
            }
        });
        attempt("get with null receiver", new Attempt() {
            public void run() throws Exception {
                fi.get(null);
            }
        });
        attempt("static ignores receiver", new Attempt() {
            public void run() throws Exception {
                System.out.println("  " + k.getField("counter").get(new Other()) + " "
                        + k.getField("counter").get(null));
                k.getField("counter").setInt("anything", 21);
                System.out.println("  counter=" + counter);
            }
        });

        // Final fields: an instance one only through an accessible Field, a static one never.
        final Field fixed = k.getField("fixed");
        attempt("set final", new Attempt() {
            public void run() throws Exception {
                fixed.setInt(r, 20);
            }
        });
        attempt("set final accessible", new Attempt() {
            public void run() throws Exception {
                fixed.setAccessible(true);
                fixed.setInt(r, 20);
                System.out.println("  fixed=" + fixed.getInt(r));
            }
        });
        final Field constant = k.getField("CONSTANT");
        attempt("set static final", new Attempt() {
            public void run() throws Exception {
                constant.set(null, Integer.valueOf(13));
            }
        });
        attempt("set static final accessible", new Attempt() {
            public void run() throws Exception {
                constant.setAccessible(true);
                constant.setInt(null, 13);
            }
        });
        System.out.println("CONSTANT=" + constant.getInt(null));
    }
}
