/* One element of an annotation instance: its name, value, annotation type and method. */
package norq.lang.annotation;

import java.lang.reflect.Method;

public final class AnnotationMember {
    final String name;
    final Object value;
    final Class<?> type;
    final Method method;

    /** The VM makes members through this constructor; its descriptor is fixed. */
    public AnnotationMember(String name, Object value, Class<?> type, Method method) {
        this.name = name;
        this.value = value;
        this.type = type;
        this.method = method;
    }
}
