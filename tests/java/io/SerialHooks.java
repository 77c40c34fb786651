// readResolve and writeReplace as the serialization rules find them: declared or inherited
// (public, protected, package-private in the same package), never inherited when private;
// written and read back in one stream, with shared references.
import java.io.*;

public class SerialHooks {
    public static class ProtectedResolve implements Serializable {
        int value;

        ProtectedResolve(int value) {
            this.value = value;
        }

        protected Object readResolve() throws ObjectStreamException {
            return "resolved " + getClass().getSimpleName() + " " + value;
        }
    }

    static class InheritsProtected extends ProtectedResolve {
        InheritsProtected(int value) {
            super(value);
        }
    }

    public static class PublicReplace implements Serializable {
        String tag;

        PublicReplace(String tag) {
            this.tag = tag;
        }

        public Object writeReplace() {
            return new Stand(tag + " via " + getClass().getSimpleName());
        }
    }

    static class InheritsPublic extends PublicReplace {
        InheritsPublic(String tag) {
            super(tag);
        }
    }

    static class Stand implements Serializable {
        String text;

        Stand(String text) {
            this.text = text;
        }

        private Object readResolve() {
            return "stand-in " + text;
        }
    }

    static class PrivateResolve implements Serializable {
        private Object readResolve() {
            return "private resolve used by " + getClass().getSimpleName();
        }
    }

    static class InheritsPrivate extends PrivateResolve {
    }

    static class PackageResolve implements Serializable {
        Object readResolve() {
            return "package resolve used by " + getClass().getSimpleName();
        }
    }

    static class InheritsPackage extends PackageResolve {
    }

    static class Overrides extends ProtectedResolve {
        Overrides() {
            super(0);
        }

        protected Object readResolve() {
            return "own override";
        }
    }

    static class Throws extends ProtectedResolve {
        Throws() {
            super(0);
        }

        protected Object readResolve() throws ObjectStreamException {
            throw new InvalidObjectException("refused");
        }
    }

    static String describe(Object o) {
        return o instanceof String ? (String) o : o.getClass().getSimpleName();
    }

    public static void main(String[] args) throws Exception {
        InheritsProtected shared = new InheritsProtected(7);
        Object[] graph = {new ProtectedResolve(1), shared, shared, new PublicReplace("a"), new InheritsPublic("b"),
            new PrivateResolve(), new InheritsPrivate(), new PackageResolve(), new InheritsPackage(), new Overrides()};
        ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        ObjectOutputStream out = new ObjectOutputStream(bytes);
        out.writeObject(graph);
        out.writeObject(new Throws());
        out.close();
        ObjectInputStream in = new ObjectInputStream(new ByteArrayInputStream(bytes.toByteArray()));
        Object[] back = (Object[]) in.readObject();
        for (Object o : back) System.out.println(describe(o));
        System.out.println("shared " + (back[1] == back[2]));
        try {
            in.readObject();
        } catch (InvalidObjectException e) {
            System.out.println(e);
        }
    }
}
