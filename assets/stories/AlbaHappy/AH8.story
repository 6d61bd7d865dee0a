page backdrop=story/backdrops/courtroom speaker=Premium8 term=Story_AlbaHappy_AH8
  figure premium8 happy x=-105 y=-175 scale=0.9
  figure passerby cry x=135 y=-175 scale=0.85 flip
