/* One element of an annotation instance: its name, value, annotation type and method. */
package norq.lang.annotation;

import java.io.Serializable;
import java.lang.reflect.Method;

public final class AnnotationMember implements Serializable {
    private static final long serialVersionUID = 1L;

    final String name;
    final Object value;
    final Class<?> type;
    /** Not written with the member; found again by name after it is read back. */
    private transient Method method;

    /** The VM makes members through this constructor; its descriptor is fixed. */
    public AnnotationMember(String name, Object value, Class<?> type, Method method) {
        this.name = name;
        this.value = value;
        this.type = type;
        this.method = method;
    }

    Method method() throws NoSuchMethodException {
        if (method == null) {
            method = type.getDeclaredMethod(name);
        }
        return method;
    }
}
