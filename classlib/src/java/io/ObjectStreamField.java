/*
 * A serializable field: its name, type and type code. The VM's natives make instances without
 * a constructor and fill name, type (the descriptor), mods, primitive, typeCode and clazz; the
 * stream code adds the record index (slot) and the offset among the class's data.
 */
package java.io;

public class ObjectStreamField implements Comparable<Object> {
    private String name;
    private String type;      // the descriptor: "I", "Ljava/lang/String;", "[I"
    private int mods;
    private boolean primitive;
    private char typeCode;
    private Class<?> clazz;   // null when not known locally
    private boolean unshared;
    private int offset;
    int slot = -1;            // field record of the local class, -1 when it has none

    public ObjectStreamField(String name, Class<?> type) {
        this(name, type, false);
    }

    public ObjectStreamField(String name, Class<?> type, boolean unshared) {
        if (name == null) throw new NullPointerException();
        this.name = name;
        this.clazz = type;
        this.unshared = unshared;
        this.type = descriptorOf(type).intern();
        this.typeCode = this.type.charAt(0);
        this.primitive = type.isPrimitive();
    }

    // A field read from a stream: its type is the descriptor (null for a primitive type).
    ObjectStreamField(String name, char typeCode, String className, boolean unshared) {
        this.name = name;
        this.typeCode = typeCode;
        this.primitive = typeCode != 'L' && typeCode != '[';
        this.type = primitive ? String.valueOf(typeCode).intern() : className == null ? null : className.intern();
        this.unshared = unshared;
    }

    static String descriptorOf(Class<?> cl) {
        if (cl.isPrimitive()) {
            if (cl == Integer.TYPE) return "I";
            if (cl == Byte.TYPE) return "B";
            if (cl == Long.TYPE) return "J";
            if (cl == Float.TYPE) return "F";
            if (cl == Double.TYPE) return "D";
            if (cl == Short.TYPE) return "S";
            if (cl == Character.TYPE) return "C";
            if (cl == Boolean.TYPE) return "Z";
            return "V";
        }
        String name = cl.getName().replace('.', '/');
        return cl.isArray() ? name : "L" + name + ";";
    }

    // A copy that can carry its own slot and offset.
    ObjectStreamField copy() {
        ObjectStreamField field = new ObjectStreamField(name, typeCode, type, unshared);
        field.clazz = clazz;
        field.mods = mods;
        return field;
    }

    int getModifiers() {
        return mods;
    }

    public String getName() {
        return name;
    }

    public Class<?> getType() {
        if (clazz != null) return clazz;
        if (primitive) return null;
        return Object.class;
    }

    Class<?> localType() {
        return clazz;
    }

    void setLocalType(Class<?> cl) {
        clazz = cl;
    }

    public char getTypeCode() {
        return typeCode;
    }

    public String getTypeString() {
        return primitive ? null : type;
    }

    String getSignature() {
        return type;
    }

    public int getOffset() {
        return offset;
    }

    protected void setOffset(int offset) {
        this.offset = offset;
    }

    public boolean isPrimitive() {
        return primitive;
    }

    public boolean isUnshared() {
        return unshared;
    }

    // Primitive fields first, then by name.
    public int compareTo(Object obj) {
        ObjectStreamField other = (ObjectStreamField) obj;
        if (primitive != other.primitive) return primitive ? -1 : 1;
        return name.compareTo(other.name);
    }

    public String toString() {
        return type == null ? typeCode + " " + name : type + " " + name;
    }
}
