/*
 * A character iterator over text whose characters carry attributes. A run is a maximal range in
 * which the attributes asked about keep the same values (compared with equals).
 */
package java.text;

import java.io.InvalidObjectException;
import java.io.Serializable;
import java.util.HashMap;
import java.util.Map;
import java.util.Set;

public interface AttributedCharacterIterator extends CharacterIterator {

    /**
     * The key of a text attribute. Keys compare by identity; the instances of this class itself
     * are resolved by name when deserialized, subclasses must resolve their own.
     */
    public static class Attribute implements Serializable {
        private static final long serialVersionUID = -9142742483513960612L;

        /** Instances of exactly this class by name, for readResolve. */
        private static final Map<String, Attribute> instanceMap = new HashMap<String, Attribute>(7);

        public static final Attribute LANGUAGE = new Attribute("language");
        public static final Attribute READING = new Attribute("reading");
        public static final Attribute INPUT_METHOD_SEGMENT = new Attribute("input_method_segment");

        private String name;

        protected Attribute(String name) {
            this.name = name;
            if (getClass() == Attribute.class) {
                synchronized (instanceMap) {
                    instanceMap.put(name, this);
                }
            }
        }

        public final boolean equals(Object obj) {
            return this == obj;
        }

        public final int hashCode() {
            return super.hashCode();
        }

        public String toString() {
            return getClass().getName() + "(" + name + ")";
        }

        protected String getName() {
            return name;
        }

        protected Object readResolve() throws InvalidObjectException {
            if (getClass() != Attribute.class) {
                throw new InvalidObjectException("subclass didn't correctly implement readResolve");
            }
            Attribute instance;
            synchronized (instanceMap) {
                instance = instanceMap.get(name);
            }
            if (instance == null) {
                throw new InvalidObjectException("unknown attribute name");
            }
            return instance;
        }
    }

    int getRunStart();

    int getRunStart(Attribute attribute);

    int getRunStart(Set<? extends Attribute> attributes);

    int getRunLimit();

    int getRunLimit(Attribute attribute);

    int getRunLimit(Set<? extends Attribute> attributes);

    Map<Attribute, Object> getAttributes();

    Object getAttribute(Attribute attribute);

    Set<Attribute> getAllAttributeKeys();
}
