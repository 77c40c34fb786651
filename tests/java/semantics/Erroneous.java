// A class whose static initialiser threw is erroneous: the first attempt reports
// ExceptionInInitializerError, later initialisation triggers NoClassDefFoundError. Type checks,
// array creation, class literals and loading without initialisation do not initialise it and
// still work; an instance made before the initialiser threw keeps its class.
public class Erroneous {
    static class Holder {
        static Object saved;
    }

    static class Bad {
        static int count;

        static {
            Holder.saved = new Bad();
            if (Holder.saved != null) {
                throw new IllegalStateException("Bad fails");
            }
        }

        static int value() {
            return 1;
        }

        int own() {
            return 2;
        }
    }

    static class Sub extends Bad {
    }

    interface Marker {
    }

    static void attempt(String what, Runnable action) {
        try {
            action.run();
            System.out.println(what + ": ok");
        } catch (Throwable t) {
            // Only the first failure's cause: later Java releases also chain one to the
            // NoClassDefFoundError, which Java SE 6 does not.
            System.out.println(what + ": " + t.getClass().getName() + (t instanceof ExceptionInInitializerError
                    ? " caused by " + t.getCause().getClass().getName() : ""));
        }
    }

    public static void main(String[] args) throws Exception {
        attempt("new Bad()", new Runnable() {
            public void run() {
                new Bad();
            }
        });
        attempt("new Bad() again", new Runnable() {
            public void run() {
                new Bad();
            }
        });
        attempt("Bad.count", new Runnable() {
            public void run() {
                System.out.println("count " + Bad.count);
            }
        });
        attempt("Bad.count = 3", new Runnable() {
            public void run() {
                Bad.count = 3;
            }
        });
        attempt("Bad.value()", new Runnable() {
            public void run() {
                Bad.value();
            }
        });
        attempt("new Sub()", new Runnable() {
            public void run() {
                new Sub();
            }
        });
        final Object saved = Holder.saved;
        final Object plain = new Object();
        attempt("type checks", new Runnable() {
            public void run() {
                System.out.println("saved instanceof Bad " + (saved instanceof Bad));
                System.out.println("plain instanceof Bad " + (plain instanceof Bad));
                System.out.println("null instanceof Bad " + (((Object) null) instanceof Bad));
                System.out.println("plain instanceof Sub " + (plain instanceof Sub));
                Bad cast = (Bad) saved;
                Bad none = (Bad) (Object) null;
                System.out.println("casts " + (cast == saved) + " " + (none == null));
                System.out.println("saved.own() " + cast.own());
                System.out.println("class of saved " + saved.getClass().getName());
            }
        });
        attempt("failed cast", new Runnable() {
            public void run() {
                Bad cast = (Bad) plain;
                System.out.println(cast);
            }
        });
        attempt("arrays", new Runnable() {
            public void run() {
                Bad[] one = new Bad[2];
                Bad[][] two = new Bad[2][3];
                Bad[][] partial = new Bad[4][];
                Sub[] subs = new Sub[1];
                Object[] objects = one;
                objects[0] = saved;
                System.out.println("lengths " + one.length + " " + two[1].length + " " + partial.length + " "
                        + subs.length + ", stored " + (one[0] == saved));
                System.out.println(one.getClass().getName() + " " + two.getClass().getName());
                System.out.println("Bad[] instanceof Object[] " + (objects instanceof Object[]));
            }
        });
        // Class literals load constants only from class-file version 49 (earlier targets call
        // Class.forName, which initialises): the generic types keep this program at 1.5 and up.
        attempt("class literals", new Runnable() {
            public void run() {
                Class<?> bad = Bad.class;
                Class<?> sub = Sub.class;
                System.out.println(bad.getName() + " " + sub.getName() + " " + Bad[].class.getName());
                System.out.println("Sub super " + sub.getSuperclass().getName());
                System.out.println("assignable " + bad.isAssignableFrom(sub) + " " + bad.isInstance(saved));
            }
        });
        final ClassLoader loader = Erroneous.class.getClassLoader();
        attempt("forName without initialisation", new Runnable() {
            public void run() {
                try {
                    System.out.println(Class.forName("Erroneous$Bad", false, loader).getName());
                    System.out.println(Class.forName("Erroneous$Sub", false, loader).getName());
                } catch (ClassNotFoundException e) {
                    throw new RuntimeException(e);
                }
            }
        });
        attempt("forName with initialisation", new Runnable() {
            public void run() {
                try {
                    Class.forName("Erroneous$Bad", true, loader);
                } catch (ClassNotFoundException e) {
                    throw new RuntimeException(e);
                }
            }
        });
        attempt("forName of the subclass", new Runnable() {
            public void run() {
                try {
                    Class.forName("Erroneous$Sub");
                } catch (ClassNotFoundException e) {
                    throw new RuntimeException(e);
                }
            }
        });
        attempt("reflective newInstance", new Runnable() {
            public void run() {
                try {
                    Bad.class.newInstance();
                } catch (InstantiationException e) {
                    throw new RuntimeException(e);
                } catch (IllegalAccessException e) {
                    throw new RuntimeException(e);
                }
            }
        });
        attempt("reflective static read", new Runnable() {
            public void run() {
                try {
                    Bad.class.getDeclaredField("count").getInt(null);
                } catch (NoSuchFieldException e) {
                    throw new RuntimeException(e);
                } catch (IllegalAccessException e) {
                    throw new RuntimeException(e);
                }
            }
        });
        attempt("interface type checks", new Runnable() {
            public void run() {
                System.out.println("saved instanceof Marker " + (saved instanceof Marker));
            }
        });
    }
}
