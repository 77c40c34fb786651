package java.security;

/** An entity that has a name: a person, a company, a login. */
public interface Principal {
    boolean equals(Object another);

    String toString();

    int hashCode();

    String getName();
}
