// expected: vm
// Class.newInstance: the constructor runs; the failures carry the slash-form names.
public class NewInstance {
    public NewInstance() {
        System.out.println("constructed");
    }

    static abstract class Abstract {
    }

    interface Shape {
    }

    static class NoDefault {
        NoDefault(int x) {
        }
    }

    static class Throwing {
        Throwing() {
            throw new IllegalStateException("from the constructor");
        }
    }

    static void attempt(Class<?> c) {
        try {
            Object o = c.newInstance();
            System.out.println(c.getName() + " -> " + o.getClass().getName());
        } catch (Exception e) {
            System.out.println(c.getName() + " -> " + e.getClass().getName() + ": " + e.getMessage());
        }
    }

    public static void main(String[] args) {
        attempt(NewInstance.class);
        attempt(Abstract.class);
        attempt(Shape.class);
        attempt(NoDefault.class);
        attempt(Throwing.class);
        attempt(java.util.Hashtable.class);
    }
}
