page backdrop=story/backdrops/schoolyard speaker=Premium12 term=Story_AlbaHappy_AH12
  figure premium12 cry x=-110 y=-175 scale=0.9
  figure kid laugh x=40 y=-175 scale=0.7 flip
  figure friend happy x=150 y=-175 scale=0.8 flip
