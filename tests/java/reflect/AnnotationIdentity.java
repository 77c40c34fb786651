// Annotation instances as values: equals and hashCode by the members (arrays element by element,
// floats and doubles by their wrappers), parameter annotations compared across methods, a round trip
// through serialization within the VM, and Class.newInstance of a class without a nullary constructor.
import java.io.ByteArrayInputStream;
import java.io.ByteArrayOutputStream;
import java.io.ObjectInputStream;
import java.io.ObjectOutputStream;
import java.io.Serializable;
import java.lang.annotation.Annotation;
import java.lang.annotation.Retention;
import java.lang.annotation.RetentionPolicy;
import java.lang.reflect.Method;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;

public class AnnotationIdentity {
    public enum Color { RED, GREEN }

    @Retention(RetentionPolicy.RUNTIME)
    public @interface Label {
        String value();
    }

    @Retention(RetentionPolicy.RUNTIME)
    @interface Hidden {
        int[] value();
    }

    @Retention(RetentionPolicy.RUNTIME)
    public @interface Values {
        int i() default 1;
        long l() default 2L;
        float f() default Float.NaN;
        double d() default 0.0;
        boolean z() default false;
        char c() default 'c';
        String text() default "t";
        Class<?> type() default Object.class;
        Color color() default Color.RED;
        Label label() default @Label("inner");
        int[] numbers() default {1, 2};
        float[] floats() default {Float.NaN};
        String[] words() default {"a"};
        Label[] labels() default {};
    }

    @Values static class Defaults1 {}
    @Values static class Defaults2 {}
    @Values(i = 1, numbers = {1, 2}, label = @Label("inner")) static class SameAsDefaults {}
    @Values(i = 2) static class OtherInt {}
    @Values(d = -0.0) static class NegativeZero {}
    @Values(f = 1f) static class OtherFloat {}
    @Values(numbers = {2, 1}) static class OtherOrder {}
    @Values(numbers = {1, 2, 3}) static class Longer {}
    @Values(words = {"a", "b"}) static class OtherWords {}
    @Values(label = @Label("other")) static class OtherNested {}
    @Values(labels = {@Label("x")}) static class WithLabels1 {}
    @Values(labels = {@Label("x")}) static class WithLabels2 {}
    @Values(color = Color.GREEN) static class OtherEnum {}
    @Values(type = String.class) static class OtherClass {}
    @Values(text = "u") static class OtherText {}
    @Label("inner") static class LabelOnly {}
    @Hidden({1, 2}) static class Hidden1 {}
    @Hidden({1, 2}) static class Hidden2 {}
    @Hidden({2}) static class Hidden3 {}

    static class Methods {
        public void first(@Label("p") int a, @Values(i = 7) String b) {}
        public void second(@Label("p") long a, @Values(i = 7) Object b) {}
        public void third(@Label("q") int a, @Values(i = 8) String b) {}
    }

    // A hand-made implementation of the annotation interface compares equal to the VM's instance.
    static class HandLabel implements Label {
        private final String value;
        HandLabel(String value) { this.value = value; }
        public String value() { return value; }
        public Class<? extends Annotation> annotationType() { return Label.class; }
        public int hashCode() { return (127 * "value".hashCode()) ^ value.hashCode(); }
    }

    // What a test framework's result keeps: descriptions that hold annotations.
    static class Result implements Serializable {
        List<Annotation[]> descriptions = new ArrayList<Annotation[]>();
    }

    static Values values(Class<?> c) {
        return c.getAnnotation(Values.class);
    }

    // The documented hash: sum over members of (127 * name.hashCode()) ^ value hash.
    static int expectedHash(Annotation a) throws Exception {
        int h = 0;
        for (Method m : a.annotationType().getDeclaredMethods()) {
            Object v = m.invoke(a);
            int vh;
            if (v instanceof int[]) {
                vh = Arrays.hashCode((int[]) v);
            } else if (v instanceof float[]) {
                vh = Arrays.hashCode((float[]) v);
            } else if (v instanceof Object[]) {
                vh = Arrays.hashCode((Object[]) v);
            } else {
                vh = v.hashCode();
            }
            h += (127 * m.getName().hashCode()) ^ vh;
        }
        return h;
    }

    static void compare(String what, Annotation a, Object b) throws Exception {
        boolean equal = a.equals(b);
        String line = what + ": " + equal;
        if (equal && b instanceof Annotation) {
            line += ", same hash " + (a.hashCode() == b.hashCode());
        }
        System.out.println(line);
    }

    static Object roundTrip(Object o) throws Exception {
        ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        ObjectOutputStream out = new ObjectOutputStream(bytes);
        out.writeObject(o);
        out.close();
        return new ObjectInputStream(new ByteArrayInputStream(bytes.toByteArray())).readObject();
    }

    static class NoNullary {
        NoNullary(int x) {}
    }

    public static void main(String[] args) throws Exception {
        Values d1 = values(Defaults1.class);
        Values[] differing = {values(OtherInt.class), values(NegativeZero.class), values(OtherFloat.class),
            values(OtherOrder.class), values(Longer.class), values(OtherWords.class), values(OtherNested.class),
            values(WithLabels1.class), values(OtherEnum.class), values(OtherClass.class), values(OtherText.class)};
        String[] names = {"int", "double -0.0", "float", "array order", "array length", "String[]",
            "nested annotation", "annotation array", "enum", "class", "String"};

        compare("itself", d1, d1);
        compare("same defaults on another class", d1, values(Defaults2.class));
        compare("explicit values equal to defaults", d1, values(SameAsDefaults.class));
        compare("equal annotation arrays", values(WithLabels1.class), values(WithLabels2.class));
        for (int i = 0; i < differing.length; i++) {
            compare("differs by " + names[i], d1, differing[i]);
            compare("differs by " + names[i] + " (reversed)", differing[i], d1);
        }
        compare("other annotation type", d1, values(Defaults1.class).label());
        compare("nested label against class label", d1.label(), LabelOnly.class.getAnnotation(Label.class));
        compare("hand-made Label", d1.label(), new HandLabel("inner"));
        compare("hand-made Label, other value", d1.label(), new HandLabel("outer"));
        Hidden h1 = Hidden1.class.getAnnotation(Hidden.class);
        compare("package-private type, itself", h1, h1);
        compare("package-private type, same values", h1, Hidden2.class.getAnnotation(Hidden.class));
        compare("package-private type, other values", h1, Hidden3.class.getAnnotation(Hidden.class));
        compare("null", d1, null);
        compare("a String", d1, "inner");

        Annotation[] all = {d1, values(SameAsDefaults.class), values(NegativeZero.class), values(OtherOrder.class),
            values(WithLabels1.class), values(OtherNested.class), d1.label(), h1};
        boolean hashes = true;
        for (Annotation a : all) {
            hashes &= a.hashCode() == expectedHash(a);
        }
        System.out.println("hash codes follow the documented rule: " + hashes);
        System.out.println("annotationType: " + d1.annotationType().getName());

        Method first = Methods.class.getMethod("first", int.class, String.class);
        Method second = Methods.class.getMethod("second", long.class, Object.class);
        Method third = Methods.class.getMethod("third", int.class, String.class);
        Annotation[][] p1 = first.getParameterAnnotations();
        System.out.println("parameter annotations equal: "
                + Arrays.deepEquals(p1, second.getParameterAnnotations()));
        System.out.println("parameter annotations differ: "
                + !Arrays.deepEquals(p1, third.getParameterAnnotations()));
        System.out.println("parameter annotations hash: "
                + (Arrays.deepHashCode(p1) == Arrays.deepHashCode(second.getParameterAnnotations())));

        Annotation[] samples = {d1, values(NegativeZero.class), values(OtherFloat.class), values(WithLabels1.class),
            values(OtherEnum.class), values(OtherClass.class), d1.label(), h1};
        for (Annotation a : samples) {
            Annotation back = (Annotation) roundTrip(a);
            System.out.println("round trip equal: " + a.equals(back) + " " + back.equals(a)
                    + ", hash " + (a.hashCode() == back.hashCode()) + ", type " + (back.annotationType() == a.annotationType())
                    + ", not equal to a differing one: " + !back.equals(values(OtherInt.class)));
        }
        Result result = new Result();
        result.descriptions.add(Defaults1.class.getAnnotations());
        result.descriptions.add(p1[1]);
        Result copy = (Result) roundTrip(result);
        System.out.println("result round trip: " + copy.descriptions.size() + " descriptions, equal "
                + Arrays.equals(copy.descriptions.get(0), Defaults1.class.getAnnotations()) + " "
                + Arrays.equals(copy.descriptions.get(1), p1[1]));
        Values read = (Values) copy.descriptions.get(0)[0];
        System.out.println("members after the round trip: " + read.i() + " " + read.f() + " " + read.label().value()
                + " " + Arrays.toString(read.numbers()) + " " + read.color() + " " + read.type().getName());

        try {
            NoNullary.class.newInstance();
            System.out.println("newInstance without nullary constructor: no exception");
        } catch (InstantiationException e) {
            System.out.println("newInstance without nullary constructor: InstantiationException");
        } catch (Exception e) {
            System.out.println("newInstance without nullary constructor: " + e.getClass().getName());
        }
    }
}
