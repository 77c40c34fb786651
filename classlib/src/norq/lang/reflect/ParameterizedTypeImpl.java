/* A generic class or interface with type arguments; equal to any ParameterizedType with equal parts. */
package norq.lang.reflect;

import java.lang.reflect.ParameterizedType;
import java.lang.reflect.Type;
import java.util.Arrays;

final class ParameterizedTypeImpl implements ParameterizedType {
    private final Class<?> raw;
    private final Type owner;
    private final Type[] arguments;

    ParameterizedTypeImpl(Class<?> raw, Type owner, Type[] arguments) {
        this.raw = raw;
        this.owner = owner;
        this.arguments = arguments;
    }

    public Type[] getActualTypeArguments() {
        return (Type[]) arguments.clone();
    }

    public Type getRawType() {
        return raw;
    }

    public Type getOwnerType() {
        return owner;
    }

    public boolean equals(Object other) {
        if (!(other instanceof ParameterizedType)) {
            return false;
        }
        ParameterizedType type = (ParameterizedType) other;
        Type otherOwner = type.getOwnerType();
        return raw.equals(type.getRawType()) && (owner == null ? otherOwner == null : owner.equals(otherOwner))
                && Arrays.equals(arguments, type.getActualTypeArguments());
    }

    public int hashCode() {
        return Arrays.hashCode(arguments) ^ (owner == null ? 0 : owner.hashCode()) ^ raw.hashCode();
    }

    /** Nested in a parameterized owner: the owner's text, '$' and the rest of the raw name. */
    public String toString() {
        StringBuilder text = new StringBuilder();
        if (owner instanceof ParameterizedType) {
            String ownerName = ((Class<?>) ((ParameterizedType) owner).getRawType()).getName() + "$";
            String name = raw.getName();
            text.append(owner.toString()).append('$');
            text.append(name.startsWith(ownerName) ? name.substring(ownerName.length()) : raw.getSimpleName());
        } else {
            text.append(raw.getName());
        }
        if (arguments.length > 0) {
            text.append('<');
            for (int i = 0; i < arguments.length; i++) {
                if (i > 0) {
                    text.append(", ");
                }
                text.append(GenericSignature.typeName(arguments[i]));
            }
            text.append('>');
        }
        return text.toString();
    }
}
