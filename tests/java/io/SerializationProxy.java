// A proxy instance with a serializable handler, written (shown in hex) and read back: the
// stream names the interfaces, and reading makes the proxy class again.
import java.io.*;
import java.lang.reflect.*;

public class SerializationProxy {
    public interface Greeter {
        String greet(String name);
    }

    static class Handler implements InvocationHandler, Serializable {
        String prefix;

        Handler(String prefix) {
            this.prefix = prefix;
        }

        public Object invoke(Object proxy, Method method, Object[] args) {
            return prefix + args[0];
        }
    }

    public static void main(String[] args) throws Exception {
        Greeter greeter = (Greeter) Proxy.newProxyInstance(Greeter.class.getClassLoader(), new Class<?>[] {Greeter.class},
                new Handler("hello "));
        ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        ObjectOutputStream out = new ObjectOutputStream(bytes);
        out.writeObject(new Object[] {greeter, greeter});
        out.close();
        byte[] stream = bytes.toByteArray();
        StringBuilder hex = new StringBuilder();
        for (int i = 0; i < stream.length; i++) hex.append(Integer.toHexString(0x100 | (stream[i] & 0xFF)).substring(1));
        for (int k = 0; k < hex.length(); k += 96) System.out.println(hex.substring(k, Math.min(hex.length(), k + 96)));
        Object[] back = (Object[]) new ObjectInputStream(new ByteArrayInputStream(stream)).readObject();
        Greeter again = (Greeter) back[0];
        System.out.println(Proxy.isProxyClass(again.getClass()) + " " + (back[0] == back[1]) + " " + again.greet("world"));
    }
}
