/* A wildcard type argument, resolved with the type that holds it. */
package norq.lang.reflect;

import java.lang.reflect.GenericDeclaration;
import java.lang.reflect.Type;
import java.lang.reflect.WildcardType;
import java.util.Arrays;

final class WildcardTypeImpl implements WildcardType {
    private final Type[] upper;
    private final Type[] lower;

    WildcardTypeImpl(GenericSignature.Node node, GenericDeclaration scope) {
        Type bound = node.indicator == '*' ? null : GenericSignature.resolve(node.component, scope);
        upper = new Type[] {node.indicator == '+' ? bound : Object.class};
        lower = node.indicator == '-' ? new Type[] {bound} : new Type[0];
    }

    public Type[] getUpperBounds() {
        return (Type[]) upper.clone();
    }

    public Type[] getLowerBounds() {
        return (Type[]) lower.clone();
    }

    public boolean equals(Object other) {
        if (!(other instanceof WildcardType)) {
            return false;
        }
        WildcardType type = (WildcardType) other;
        return Arrays.equals(upper, type.getUpperBounds()) && Arrays.equals(lower, type.getLowerBounds());
    }

    public int hashCode() {
        return Arrays.hashCode(upper) ^ Arrays.hashCode(lower);
    }

    public String toString() {
        if (lower.length > 0) {
            return "? super " + GenericSignature.typeName(lower[0]);
        }
        if (upper[0] == Object.class) {
            return "?";
        }
        return "? extends " + GenericSignature.typeName(upper[0]);
    }
}
