import java.lang.reflect.InvocationTargetException;

/** Loads each class named and calls its static run(): prints the name and what came of it. */
public class Touch {
    public static void main(String[] args) {
        for (int i = 0; i < args.length; i++) {
            String outcome;
            try {
                Object result = Class.forName(args[i]).getMethod("run", new Class[0]).invoke(null, new Object[0]);
                outcome = "returned " + result;
            } catch (InvocationTargetException e) {
                outcome = "threw " + e.getCause().getClass().getName();
            } catch (Throwable e) {
                outcome = e.getClass().getName();
            }
            System.out.println(args[i] + " " + outcome);
        }
    }
}
