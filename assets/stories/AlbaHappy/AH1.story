page backdrop=story/backdrops/stage speaker=Premium1 term=Story_AlbaHappy_AH1
  figure premium1 laugh x=0 y=-185 scale=1.1
  prop story/props/sparkles x=-140 y=10 scale=0.8
  prop story/props/sparkles x=150 y=40 scale=0.6 flip
