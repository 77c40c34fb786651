// Member lists and lookups by name: which members each list holds (names sorted), copies handed
// to callers, and the lookups' failures.
import java.lang.reflect.Constructor;
import java.lang.reflect.Field;
import java.lang.reflect.Member;
import java.lang.reflect.Method;

public class ReflectMembers {
    public interface Limits {
        int MAX = 10;
        String UNIT = "m";

        void check();
    }

    public interface Sized extends Limits {
        int MIN = 1;
    }

    public static class Parent {
        public int parentField;
        protected int hiddenField;

        static {
            System.out.println("Parent initialised");
        }

        public static String make() {
            return "made";
        }

        public String greet() {
            return "parent";
        }

        void packageMethod() {
        }
    }

    public static class Child extends Parent implements Sized {
        public long childField;
        private int secret;
        public static int shared;

        public Child() {
        }

        public Child(int value) {
            secret = value;
        }

        Child(String text) {
        }

        public String greet() {
            return "child";
        }

        public void check() {
        }

        public static void helper(int a, String b) {
        }

        private void hidden() {
        }
    }

    static String names(Member[] members) {
        String[] names = new String[members.length];
        for (int i = 0; i < members.length; i++) {
            String name = members[i].getName();
            if (members[i] instanceof Constructor) {
                name = "<init>" + ((Constructor<?>) members[i]).getParameterTypes().length;
            }
            names[i] = name;
        }
        for (int i = 1; i < names.length; i++) {
            for (int j = i; j > 0 && names[j - 1].compareTo(names[j]) > 0; j--) {
                String t = names[j];
                names[j] = names[j - 1];
                names[j - 1] = t;
            }
        }
        StringBuilder s = new StringBuilder();
        for (int i = 0; i < names.length; i++) {
            s.append(i > 0 ? " " : "").append(names[i]);
        }
        return "[" + s + "]";
    }

    static int count(Member[] members, String name) {
        int n = 0;
        for (int i = 0; i < members.length; i++) {
            if (members[i].getName().equals(name)) {
                n++;
            }
        }
        return n;
    }

    interface Attempt {
        Object run() throws Exception;
    }

    static void attempt(String what, Attempt body) {
        try {
            Object result = body.run();
            System.out.println(what + ": " + result);
        } catch (Exception e) {
            System.out.println(what + ": " + e.getClass().getName());
        }
    }

    public static void main(String[] args) throws Exception {
        Class<?> child = Child.class;
        System.out.println("declared fields: " + names(child.getDeclaredFields()));
        System.out.println("declared methods: " + names(child.getDeclaredMethods()));
        System.out.println("declared constructors: " + names(child.getDeclaredConstructors()));
        System.out.println("constructors: " + names(child.getConstructors()));
        System.out.println("fields: " + names(child.getFields()));
        Method[] methods = child.getMethods();
        System.out.println("greet listed " + count(methods, "greet") + ", make " + count(methods, "make")
                + ", hidden " + count(methods, "hidden") + ", packageMethod " + count(methods, "packageMethod")
                + ", hashCode " + count(methods, "hashCode"));
        System.out.println("interface fields: " + names(Sized.class.getFields()));
        System.out.println("interface methods: " + names(Sized.class.getMethods()));
        System.out.println("interface constructors: " + names(Sized.class.getDeclaredConstructors()));
        System.out.println("int fields: " + names(int.class.getFields()) + " methods: "
                + names(int[].class.getDeclaredMethods()));
        System.out.println("copies: " + (child.getMethods() != child.getMethods()) + " "
                + (child.getDeclaredFields() != child.getDeclaredFields()));
        Method[] mine = child.getDeclaredMethods();
        mine[0] = null;
        System.out.println("copy untouched: " + (child.getDeclaredMethods()[0] != null));

        final Class<?> k = child;
        attempt("getField childField", new Attempt() { public Object run() throws Exception {
            return k.getField("childField").getType(); } });
        attempt("getField parentField", new Attempt() { public Object run() throws Exception {
            return k.getField("parentField").getDeclaringClass().getName(); } });
        attempt("getField MAX", new Attempt() { public Object run() throws Exception {
            return k.getField("MAX").get(null); } });
        attempt("getField secret", new Attempt() { public Object run() throws Exception {
            return k.getField("secret"); } });
        attempt("getField never interned", new Attempt() { public Object run() throws Exception {
            return k.getField("noSuchNameAnywhere" + k.hashCode()); } });
        attempt("getField null", new Attempt() { public Object run() throws Exception {
            return k.getField(null); } });
        attempt("getDeclaredField secret", new Attempt() { public Object run() throws Exception {
            return k.getDeclaredField("secret").getName(); } });
        attempt("getDeclaredField parentField", new Attempt() { public Object run() throws Exception {
            return k.getDeclaredField("parentField"); } });
        attempt("getMethod greet", new Attempt() { public Object run() throws Exception {
            return k.getMethod("greet").getDeclaringClass().getName(); } });
        attempt("getMethod greet null types", new Attempt() { public Object run() throws Exception {
            return k.getMethod("greet", (Class<?>[]) null).getName(); } });
        attempt("getMethod make", new Attempt() { public Object run() throws Exception {
            return k.getMethod("make").invoke(null); } });
        attempt("getMethod helper", new Attempt() { public Object run() throws Exception {
            return k.getMethod("helper", int.class, String.class).getParameterTypes().length; } });
        attempt("getMethod helper wrong types", new Attempt() { public Object run() throws Exception {
            return k.getMethod("helper", int.class, Object.class); } });
        attempt("getMethod hidden", new Attempt() { public Object run() throws Exception {
            return k.getMethod("hidden"); } });
        attempt("getMethod check from interface", new Attempt() { public Object run() throws Exception {
            return Sized.class.getMethod("check").getDeclaringClass().getName(); } });
        attempt("getDeclaredMethod hidden", new Attempt() { public Object run() throws Exception {
            return k.getDeclaredMethod("hidden").getName(); } });
        attempt("getDeclaredMethod greet of Parent", new Attempt() { public Object run() throws Exception {
            return Parent.class.getDeclaredMethod("greet").invoke(new Child()); } });
        attempt("getConstructor int", new Attempt() { public Object run() throws Exception {
            return k.getConstructor(int.class).getParameterTypes()[0]; } });
        attempt("getConstructor String", new Attempt() { public Object run() throws Exception {
            return k.getConstructor(String.class); } });
        attempt("getDeclaredConstructor String", new Attempt() { public Object run() throws Exception {
            return k.getDeclaredConstructor(String.class).getParameterTypes()[0]; } });
        attempt("getConstructor of interface", new Attempt() { public Object run() throws Exception {
            return Sized.class.getConstructor(); } });
        attempt("getDeclaredClasses", new Attempt() { public Object run() throws Exception {
            return ReflectMembers.class.getDeclaredClasses().length; } });
        attempt("declaring class", new Attempt() { public Object run() throws Exception {
            return Child.class.getDeclaringClass().getName() + " " + ReflectMembers.class.getDeclaringClass(); } });
        attempt("modifiers", new Attempt() { public Object run() throws Exception {
            return k.getDeclaredMethod("hidden").getModifiers() + " " + k.getMethod("helper", int.class, String.class).getModifiers()
                    + " " + k.getDeclaredField("shared").getModifiers() + " " + k.getDeclaredConstructor(String.class).getModifiers(); } });
    }
}
