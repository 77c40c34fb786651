/*
 * A declared type variable. Its bounds are resolved on first request in the scope of its
 * declaration; two variables are equal when they have the same declaration and name.
 */
package norq.lang.reflect;

import java.lang.reflect.GenericDeclaration;
import java.lang.reflect.Type;
import java.lang.reflect.TypeVariable;

final class TypeVariableImpl<D extends GenericDeclaration> implements TypeVariable<D> {
    private final D declaration;
    private final String name;
    private final GenericSignature.Node[] boundNodes;
    private Type[] bounds;

    TypeVariableImpl(D declaration, String name, GenericSignature.Node[] boundNodes) {
        this.declaration = declaration;
        this.name = name;
        this.boundNodes = boundNodes;
    }

    public Type[] getBounds() {
        Type[] resolved = bounds;
        if (resolved == null) {
            resolved = boundNodes.length == 0 ? new Type[] {Object.class}
                    : GenericSignature.resolveAll(boundNodes, declaration);
            bounds = resolved;
        }
        return (Type[]) resolved.clone();
    }

    public D getGenericDeclaration() {
        return declaration;
    }

    public String getName() {
        return name;
    }

    public boolean equals(Object other) {
        if (!(other instanceof TypeVariable)) {
            return false;
        }
        TypeVariable<?> variable = (TypeVariable<?>) other;
        return declaration.equals(variable.getGenericDeclaration()) && name.equals(variable.getName());
    }

    public int hashCode() {
        return declaration.hashCode() ^ name.hashCode();
    }

    public String toString() {
        return name;
    }
}
