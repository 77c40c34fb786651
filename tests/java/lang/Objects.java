// Identity hashes, cloning and the scalar Class queries.
public class Objects {
    static class Plain {
        int value = 7;
    }

    static class Copyable implements Cloneable {
        int value;
        String name;

        Copyable copy() throws CloneNotSupportedException {
            return (Copyable) clone();
        }
    }

    static class Plain2 extends Plain {
        Object copy() throws CloneNotSupportedException {
            return clone();
        }
    }

    interface Marker {
    }

    static void show(String label, boolean value) {
        System.out.println(label + ": " + (value ? "true" : "false"));
    }

    static void show(String label, String value) {
        System.out.println(label + ": " + value);
    }

    public static void main(String[] args) throws Exception {
        Object a = new Object();
        show("hashCode stable", a.hashCode() == a.hashCode());
        show("identityHashCode is hashCode", System.identityHashCode(a) == a.hashCode());
        show("identityHashCode of a String is not its hash", System.identityHashCode("x") != -1);
        show("identityHashCode null is 0", System.identityHashCode(null) == 0);
        Copyable c = new Copyable();
        c.value = 42;
        c.name = "n";
        Copyable d = c.copy();
        show("clone is another object", c != d);
        show("clone copies fields", d.value == 42 && d.name == "n");
        try {
            new Plain2().copy();
            show("clone of a non-Cloneable", "no exception");
        } catch (CloneNotSupportedException e) {
            show("clone of a non-Cloneable", "CloneNotSupportedException");
        }
        int[] numbers = {1, 2, 3};
        int[] copy = (int[]) numbers.clone();
        show("array clone", copy != numbers && copy[2] == 3 && copy.length == 3);
        String[][] nested = {{"x"}};
        String[][] nestedCopy = (String[][]) nested.clone();
        show("array clone is shallow", nestedCopy[0] == nested[0]);
        show("getClass name", c.getClass().getName());
        show("array class name", nested.getClass().getName());
        show("int array class name", numbers.getClass().getName());
        show("isArray", numbers.getClass().isArray());
        show("isInterface", Marker.class.isInterface());
        show("isPrimitive of int[]", numbers.getClass().isPrimitive());
        show("superclass", Plain2.class.getSuperclass().getName());
        show("Object has no superclass", Object.class.getSuperclass() == null);
        show("interface has no superclass", Marker.class.getSuperclass() == null);
        show("array superclass", numbers.getClass().getSuperclass().getName());
        show("isInstance", Plain.class.isInstance(new Plain2()));
        show("isInstance null", Plain.class.isInstance(null));
        show("isAssignableFrom", Plain.class.isAssignableFrom(Plain2.class));
        show("isAssignableFrom reversed", Plain2.class.isAssignableFrom(Plain.class));
        show("Object from array", Object.class.isAssignableFrom(numbers.getClass()));
        show("Cloneable from array", Cloneable.class.isAssignableFrom(nested.getClass()));
        show("Object[] from String[][]", Object[].class.isAssignableFrom(nested.getClass()));
        show("modifiers never have 0x20", (Objects.class.getModifiers() & 0x20) == 0);
        show("Objects is public", (Objects.class.getModifiers() & 1) == 1);
        show("int[] modifiers public final abstract", numbers.getClass().getModifiers() == (1 | 0x10 | 0x400));
    }
}
