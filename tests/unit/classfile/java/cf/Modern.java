package cf;

import java.lang.annotation.Retention;
import java.lang.annotation.RetentionPolicy;

// Class-file fixture of the parser tests at version 50: generic signatures, an enum, an
// annotation type with defaults, annotations on classes, fields, methods and parameters.
@Modern.Marker(name = "modern", weight = 2.5f, kinds = {Modern.Kind.A, Modern.Kind.B})
public class Modern<T extends Comparable<T>> {
  @Retention(RetentionPolicy.RUNTIME)
  public @interface Marker {
    String name() default "none";
    float weight() default 1.5f;
    Kind[] kinds() default {};
    Class<?> type() default Object.class;
  }

  public enum Kind { A, B, C }

  @Marker
  public Comparable<T>[] items;

  /** @deprecated */
  public <U> U pick(@Marker(name = "first") U first, U second) {
    return first != null ? first : second;
  }

  public T max(T a, T b) {
    return a.compareTo(b) >= 0 ? a : b;
  }
}
