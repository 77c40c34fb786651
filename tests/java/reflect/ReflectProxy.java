// Dynamic proxies: a proxy of two interfaces calls its handler with the Method and the boxed
// arguments, unboxes the answers, passes declared exceptions and wraps undeclared checked ones.
import java.io.IOException;
import java.lang.reflect.InvocationHandler;
import java.lang.reflect.Method;
import java.lang.reflect.Proxy;
import java.lang.reflect.UndeclaredThrowableException;

public class ReflectProxy {
    public interface Calculator {
        int add(int a, int b);

        long scale(long value, double factor);

        void store(String key, boolean flag, char mark, byte small, short medium, float ratio);

        String name();

        int[] pair(int a);
    }

    public interface Storage {
        byte[] read(String path) throws IOException;

        void flush() throws IOException;

        Object missing();
    }

    static class Handler implements InvocationHandler {
        public Object invoke(Object proxy, Method method, Object[] args) throws Throwable {
            StringBuilder s = new StringBuilder("  handler: " + method.getDeclaringClass().getName() + "."
                    + method.getName() + "(");
            int count = args == null ? 0 : args.length;
            for (int i = 0; i < count; i++) {
                s.append(i > 0 ? ", " : "");
                if (args[i] == proxy) {
                    s.append("itself");
                } else {
                    s.append(args[i]).append(':').append(args[i].getClass().getName());
                }
            }
            System.out.println(s.append(")"));
            String name = method.getName();
            if (name.equals("add")) {
                return Integer.valueOf(((Integer) args[0]).intValue() + ((Integer) args[1]).intValue());
            }
            if (name.equals("scale")) {
                return Long.valueOf((long) (((Long) args[0]).longValue() * ((Double) args[1]).doubleValue()));
            }
            if (name.equals("name")) {
                return "calc";
            }
            if (name.equals("pair")) {
                return new int[] {(Integer) args[0], (Integer) args[0]};
            }
            if (name.equals("read")) {
                throw new IOException("no " + args[0]);
            }
            if (name.equals("flush")) {
                throw new InterruptedException("checked, not declared");
            }
            if (name.equals("missing")) {
                throw new IllegalStateException("unchecked");
            }
            if (name.equals("hashCode")) {
                return Integer.valueOf(77);
            }
            if (name.equals("equals")) {
                return Boolean.valueOf(args[0] == proxy);
            }
            if (name.equals("toString")) {
                return "proxy!";
            }
            return null;
        }
    }

    public static void main(String[] args) {
        Object proxy = Proxy.newProxyInstance(ReflectProxy.class.getClassLoader(),
                new Class<?>[] {Calculator.class, Storage.class}, new Handler());
        Calculator calc = (Calculator) proxy;
        Storage storage = (Storage) proxy;
        System.out.println("add: " + calc.add(2, 3));
        System.out.println("scale: " + calc.scale(10, 2.5));
        calc.store("k", true, 'm', (byte) 7, (short) -2, 0.5f);
        System.out.println("name: " + calc.name());
        System.out.println("pair: " + calc.pair(4)[1]);
        try {
            storage.read("/x");
        } catch (IOException e) {
            System.out.println("declared: " + e.getMessage());
        }
        try {
            storage.flush();
        } catch (UndeclaredThrowableException e) {
            System.out.println("undeclared: " + e.getUndeclaredThrowable().getClass().getName() + " "
                    + e.getUndeclaredThrowable().getMessage());
        } catch (IOException e) {
            System.out.println("wrong: " + e);
        }
        try {
            storage.missing();
        } catch (IllegalStateException e) {
            System.out.println("unchecked: " + e.getMessage());
        }
        System.out.println("hashCode: " + proxy.hashCode() + " equals: " + proxy.equals(proxy) + " toString: "
                + proxy);
        System.out.println("isProxyClass: " + Proxy.isProxyClass(proxy.getClass()) + " "
                + Proxy.isProxyClass(ReflectProxy.class));
        System.out.println("handler: " + Proxy.getInvocationHandler(proxy).getClass().getName());
        System.out.println("same class: " + (proxy.getClass() == Proxy.getProxyClass(ReflectProxy.class.getClassLoader(),
                new Class<?>[] {Calculator.class, Storage.class})));
        System.out.println("instance of both: " + (proxy instanceof Calculator) + " " + (proxy instanceof Storage));
        try {
            Proxy.newProxyInstance(null, new Class<?>[] {String.class}, new Handler());
        } catch (IllegalArgumentException e) {
            System.out.println("not an interface: IllegalArgumentException");
        }
    }
}
