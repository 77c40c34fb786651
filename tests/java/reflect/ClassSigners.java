import java.util.Arrays;

// Class.getSigners: null until a loader gives signers, then what it gave.
public class ClassSigners {
    static class Signing extends ClassLoader {
        void sign(Class<?> c, Object[] signers) {
            setSigners(c, signers);
        }
    }

    static class Target {
    }

    public static void main(String[] args) {
        System.out.println("String: " + String.class.getSigners());
        System.out.println("Target before: " + Target.class.getSigners());
        new Signing().sign(Target.class, new Object[] {"first", Integer.valueOf(2)});
        System.out.println("Target after: " + Arrays.toString(Target.class.getSigners()));
        new Signing().sign(Target.class, null);
        System.out.println("Target cleared: " + Target.class.getSigners());
    }
}
