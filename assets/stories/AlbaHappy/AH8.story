page backdrop=story/backdrops/courtroom speaker=Premium8 term=Story_AlbaHappy_AH8
  figure premium8 happy x=-90 y=-175 scale=0.9
  figure passerby cry x=120 y=-175 scale=0.85 flip
