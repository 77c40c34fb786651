// Annotations through reflection: on classes, fields, methods, constructors and parameters, with
// every element kind and with defaults. Values are printed one by one.
import java.lang.annotation.Annotation;
import java.lang.annotation.ElementType;
import java.lang.annotation.Retention;
import java.lang.annotation.RetentionPolicy;
import java.lang.annotation.Target;
import java.lang.reflect.Method;

public class ReflectAnnotations {
    public enum Color { RED, GREEN, BLUE }

    @Retention(RetentionPolicy.RUNTIME)
    public @interface Label {
        String value();
    }

    @Retention(RetentionPolicy.RUNTIME)
    @Target({ElementType.TYPE, ElementType.METHOD, ElementType.FIELD, ElementType.CONSTRUCTOR, ElementType.PARAMETER})
    public @interface Kinds {
        byte b() default 1;
        char c() default 'c';
        short s() default 3;
        int i() default 4;
        long l() default 5L;
        float f() default 6.5f;
        double d() default 7.25;
        boolean z() default true;
        String text() default "default";
        Class<?> type() default Object.class;
        Color color() default Color.GREEN;
        Label label() default @Label("inner default");
        int[] numbers() default {};
        String[] words() default {"a", "b"};
        Color[] colors() default {Color.RED};
        Class<?>[] types() default {};
        Label[] labels() default {};
        boolean[] flags() default {};
        double[] reals() default {};
    }

    @Retention(RetentionPolicy.CLASS)
    public @interface NotAtRuntime {
    }

    @Kinds(b = -2, c = 'x', s = -300, i = 123456, l = -9876543210L, f = 1.25f, d = -0.5, z = false, text = "set",
            type = String[].class, color = Color.BLUE, label = @Label("given"), numbers = {1, 2, 3},
            words = {"x"}, colors = {Color.BLUE, Color.RED}, types = {int.class, Integer.class},
            labels = {@Label("one"), @Label("two")}, flags = {true, false}, reals = {1.5, -2})
    @Label("class")
    @NotAtRuntime
    static class Annotated {
        @Label("field")
        public int field;

        @Kinds
        public int defaults;

        public int plain;

        @Kinds(i = 9)
        public Annotated() {
        }

        @Label("method")
        public void method(@Label("first") int a, int b, @Label("third") @Kinds(i = 3) String c) {
        }
    }

    static void print(String where, Kinds k) {
        System.out.println(where + ": b=" + k.b() + " c=" + k.c() + " s=" + k.s() + " i=" + k.i() + " l=" + k.l()
                + " f=" + k.f() + " d=" + k.d() + " z=" + k.z() + " text=" + k.text() + " type="
                + k.type().getName() + " color=" + k.color() + " label=" + k.label().value());
        StringBuilder s = new StringBuilder("  arrays:");
        for (int n : k.numbers()) {
            s.append(' ').append(n);
        }
        s.append(" |");
        for (String w : k.words()) {
            s.append(' ').append(w);
        }
        s.append(" |");
        for (Color c : k.colors()) {
            s.append(' ').append(c);
        }
        s.append(" |");
        for (Class<?> c : k.types()) {
            s.append(' ').append(c.getName());
        }
        s.append(" |");
        for (Label l : k.labels()) {
            s.append(' ').append(l.value());
        }
        s.append(" |");
        for (boolean f : k.flags()) {
            s.append(' ').append(f);
        }
        s.append(" |");
        for (double r : k.reals()) {
            s.append(' ').append(r);
        }
        System.out.println(s);
    }

    static String labels(Annotation[] annotations) {
        StringBuilder s = new StringBuilder("[");
        for (Annotation a : annotations) {
            s.append(' ').append(a.annotationType().getSimpleName());
            if (a instanceof Label) {
                s.append('=').append(((Label) a).value());
            }
        }
        return s.append(" ]").toString();
    }

    public static void main(String[] args) throws Exception {
        Class<?> k = Annotated.class;
        System.out.println("class annotations: " + k.getAnnotations().length + " label "
                + k.getAnnotation(Label.class).value() + " present " + k.isAnnotationPresent(Kinds.class)
                + " class-retained " + k.isAnnotationPresent(NotAtRuntime.class));
        print("class", k.getAnnotation(Kinds.class));
        print("defaults", k.getField("defaults").getAnnotation(Kinds.class));
        print("constructor", k.getConstructor().getAnnotation(Kinds.class));
        System.out.println("field: " + labels(k.getField("field").getAnnotations()) + " plain: "
                + labels(k.getField("plain").getAnnotations()));
        Method m = k.getMethod("method", int.class, int.class, String.class);
        System.out.println("method: " + labels(m.getAnnotations()));
        Annotation[][] parameters = m.getParameterAnnotations();
        for (int i = 0; i < parameters.length; i++) {
            System.out.println("parameter " + i + ": " + labels(parameters[i]));
        }
        System.out.println("default of i: " + Kinds.class.getMethod("i").getDefaultValue() + ", of words: "
                + ((String[]) Kinds.class.getMethod("words").getDefaultValue()).length + ", of value: "
                + Label.class.getMethod("value").getDefaultValue());
        Kinds a = k.getAnnotation(Kinds.class);
        Kinds b = k.getAnnotation(Kinds.class);
        System.out.println("equal: " + a.equals(b) + " " + (a.hashCode() == b.hashCode()) + " type "
                + a.annotationType().getName() + " differs from defaults "
                + a.equals(k.getField("defaults").getAnnotation(Kinds.class)));
        a.numbers()[0] = 99;
        System.out.println("arrays are copies: " + b.numbers()[0]);
        System.out.println("no annotations: " + ReflectAnnotations.class.getAnnotations().length + " "
                + int.class.getAnnotations().length);
    }
}
