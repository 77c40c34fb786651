import java.io.File;
import java.io.FileInputStream;
import java.io.IOException;
import java.lang.reflect.Method;

// Parameter types across class loaders: a class defined by its own loader takes a parameter
// class its parent loaded; lookups match that Class object, not a same-named class of
// another loader.
public class ReflectLoaders {
    public static class Param {
        public String toString() {
            return "a Param";
        }
    }

    public static class Holder {
        public String take(Param p) {
            return "took " + p + ", from the class path's loader " + (p.getClass().getClassLoader() == ReflectLoaders.class.getClassLoader());
        }
    }

    // Defines the named classes itself from the class path's files; asks its parent for others.
    static class OwnLoader extends ClassLoader {
        private final String own;

        OwnLoader(String own) {
            this.own = own;
        }

        protected Class<?> loadClass(String name, boolean resolve) throws ClassNotFoundException {
            if (!name.equals(own)) {
                return super.loadClass(name, resolve);
            }
            Class<?> done = findLoadedClass(name);
            if (done != null) {
                return done;
            }
            try {
                String path = System.getProperty("java.class.path") + File.separator + name + ".class";
                FileInputStream in = new FileInputStream(path);
                byte[] data = new byte[in.available()];
                for (int read = 0; read < data.length;) {
                    read += in.read(data, read, data.length - read);
                }
                in.close();
                return defineClass(name, data, 0, data.length);
            } catch (IOException e) {
                throw new ClassNotFoundException(name);
            }
        }
    }

    public static void main(String[] args) throws Exception {
        Class<?> holder = new OwnLoader("ReflectLoaders$Holder").loadClass("ReflectLoaders$Holder");
        System.out.println("own Holder: " + (holder != Holder.class));
        Method take = holder.getMethod("take", Param.class);
        System.out.println("parameter is the parent's Param: " + (take.getParameterTypes()[0] == Param.class));
        System.out.println(take.invoke(holder.newInstance(), new Param()));

        Class<?> otherParam = new OwnLoader("ReflectLoaders$Param").loadClass("ReflectLoaders$Param");
        System.out.println("other Param: " + (otherParam != Param.class) + ", same name "
                + otherParam.getName().equals(Param.class.getName()));
        try {
            holder.getMethod("take", otherParam);
            System.out.println("found with the other Param");
        } catch (NoSuchMethodException e) {
            System.out.println("NoSuchMethodException with the other Param");
        }
        try {
            take.invoke(holder.newInstance(), otherParam.newInstance());
            System.out.println("invoked with the other Param");
        } catch (IllegalArgumentException e) {
            System.out.println("IllegalArgumentException with an instance of the other Param");
        }
    }
}
