/* An array of a parameterized type or of a type variable. */
package norq.lang.reflect;

import java.lang.reflect.GenericArrayType;
import java.lang.reflect.Type;

final class GenericArrayTypeImpl implements GenericArrayType {
    private final Type component;

    GenericArrayTypeImpl(Type component) {
        this.component = component;
    }

    public Type getGenericComponentType() {
        return component;
    }

    public boolean equals(Object other) {
        return other instanceof GenericArrayType && component.equals(((GenericArrayType) other).getGenericComponentType());
    }

    public int hashCode() {
        return component.hashCode();
    }

    public String toString() {
        return GenericSignature.typeName(component) + "[]";
    }
}
