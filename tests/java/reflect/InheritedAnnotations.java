import java.lang.annotation.Annotation;
import java.lang.annotation.Inherited;
import java.lang.annotation.Retention;
import java.lang.annotation.RetentionPolicy;
import java.util.Arrays;

// Class annotations whose type is @Inherited reach subclasses through getAnnotation(s) and
// isAnnotationPresent, the nearest declaration winning; annotations of interfaces and of methods
// are never inherited, and getDeclaredAnnotations lists only the class's own.
public class InheritedAnnotations {
    @Inherited
    @Retention(RetentionPolicy.RUNTIME)
    @interface Kept {
        String value();
    }

    @Retention(RetentionPolicy.RUNTIME)
    @interface Plain {
        String value();
    }

    @Kept("interface")
    @Plain("interface")
    interface Marked {
    }

    @Kept("base")
    @Plain("base")
    static class Base implements Marked {
        @Kept("method")
        public void run() {
        }
    }

    static class Middle extends Base {
        public void run() {
        }
    }

    @Kept("leaf")
    static class Leaf extends Middle {
    }

    @Plain("own")
    static class Own extends Middle {
    }

    static class Free implements Marked {
    }

    static String names(Annotation[] annotations) {
        String[] names = new String[annotations.length];
        for (int i = 0; i < annotations.length; i++) {
            Annotation a = annotations[i];
            names[i] = a.annotationType().getSimpleName() + "="
                    + (a instanceof Kept ? ((Kept) a).value() : ((Plain) a).value());
        }
        Arrays.sort(names);
        return Arrays.toString(names);
    }

    static void show(Class<?> klass) throws Exception {
        Kept kept = klass.getAnnotation(Kept.class);
        System.out.println(klass.getSimpleName() + ": Kept " + (kept == null ? "none" : kept.value()) + ", Plain present "
                + klass.isAnnotationPresent(Plain.class) + ", Kept present " + klass.isAnnotationPresent(Kept.class)
                + ", all " + names(klass.getAnnotations()) + ", declared " + names(klass.getDeclaredAnnotations()));
    }

    public static void main(String[] args) throws Exception {
        show(Base.class);
        show(Middle.class);
        show(Leaf.class);
        show(Own.class);
        show(Free.class);
        show(Marked.class);
        System.out.println("Middle.run Kept: " + Middle.class.getMethod("run").getAnnotation(Kept.class));
        System.out.println("Base.run Kept: " + Base.class.getMethod("run").getAnnotation(Kept.class).value());
        System.out.println("Kept is inherited: " + Kept.class.isAnnotationPresent(Inherited.class)
                + ", Plain: " + Plain.class.isAnnotationPresent(Inherited.class));
        Annotation[] all = Leaf.class.getAnnotations();
        all[0] = null;
        System.out.println("a copy each time: " + (Leaf.class.getAnnotations()[0] != null));
    }
}
